<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>AnimationController</name>
    <message>
        <source>t = %1 (Schritt %2 von %3)</source>
        <translation>t = %1 (step %2 of %3)</translation>
    </message>
</context>
<context>
    <name>ControlsLayout</name>
    <message>
        <source>Fläche</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>von              bis            Anzahl</source>
        <translation>from              to               count</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Gitterfärbung</source>
        <translation>Grid colouring</translation>
    </message>
    <message>
        <source>Gitterfarbe</source>
        <translation>Colour scheme</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>X - Winkel</source>
        <translation>X angle</translation>
    </message>
    <message>
        <source>Y - Winkel</source>
        <translation>Y angle</translation>
    </message>
    <message>
        <source>Z - Winkel</source>
        <translation>Z angle</translation>
    </message>
    <message>
        <source>Gitternetz ausschalten</source>
        <translation>no grid lines</translation>
    </message>
    <message>
        <source>dunkle Unterseite</source>
        <translation>dark underside</translation>
    </message>
    <message>
        <source>schwarzer Hintergrund</source>
        <translation>black background</translation>
    </message>
    <message>
        <source>nur Gitter</source>
        <translation>grid only</translation>
    </message>
    <message>
        <source>Pause zwischen zwei Schritten in Millisekunden</source>
        <translation>Pause between two steps in milliseconds</translation>
    </message>
</context>
<context>
    <name>ExportActions</name>
    <message>
        <source>Animation wird exportiert …</source>
        <translation>Exporting the animation …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FieldMarks</name>
    <message>
        <source>Formel x</source>
        <translation>Formula x</translation>
    </message>
    <message>
        <source>Formel y</source>
        <translation>Formula y</translation>
    </message>
    <message>
        <source>Formel z</source>
        <translation>Formula z</translation>
    </message>
    <message>
        <source>u von</source>
        <translation>u from</translation>
    </message>
    <message>
        <source>u bis</source>
        <translation>u to</translation>
    </message>
    <message>
        <source>v von</source>
        <translation>v from</translation>
    </message>
    <message>
        <source>v bis</source>
        <translation>v to</translation>
    </message>
    <message>
        <source>t von</source>
        <translation>t from</translation>
    </message>
    <message>
        <source>t bis</source>
        <translation>t to</translation>
    </message>
    <message>
        <source> – das Feld zählt als 0</source>
        <translation> – the field counts as 0</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Speichern unter…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Bild exportieren…</source>
        <translation>Export picture…</translation>
    </message>
    <message>
        <source>Animation exportieren…</source>
        <translation>Export animation…</translation>
    </message>
    <message>
        <source>Netz exportieren…</source>
        <translation>Export mesh…</translation>
    </message>
    <message>
        <source>Fläche öffnen</source>
        <translation>Open surface</translation>
    </message>
    <message>
        <source>Flächendateien (*.txt)</source>
        <translation>Surface files (*.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Fläche speichern unter</source>
        <translation>Save surface as</translation>
    </message>
    <message>
        <source>Bild exportieren</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Zeichnung (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Animation exportieren</source>
        <translation>Export animation</translation>
    </message>
    <message>
        <source>GIF-Animation (*.gif)</source>
        <translation>GIF animation (*.gif)</translation>
    </message>
    <message>
        <source>Netz exportieren</source>
        <translation>Export mesh</translation>
    </message>
    <message>
        <source>OBJ-Netz (*.obj)</source>
        <translation>OBJ mesh (*.obj)</translation>
    </message>
    <message>
        <source>STL-Netz (*.stl)</source>
        <translation>STL mesh (*.stl)</translation>
    </message>
    <message>
        <source>PLY-Netz mit Farben (*.ply)</source>
        <translation>PLY mesh with colours (*.ply)</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Open recent</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
        <extra-name>quoted</extra-name>
    </message>
    <message>
        <source>Hier steht kein Text: Die Datei ist keine Flächendatei.</source>
        <translation>There is no text here: the file is no surface file.</translation>
        <extra-name>notText</extra-name>
    </message>
    <message>
        <source>Eine Flächendatei beginnt mit „[“: Die Datei ist keine Flächendatei.</source>
        <translation>A surface file begins with “[”: the file is no surface file.</translation>
        <extra-name>noHeader</extra-name>
    </message>
    <message>
        <source>Hier muss eine Zahl stehen.</source>
        <translation>A number must stand here.</translation>
        <extra-name>notANumber</extra-name>
    </message>
    <message>
        <source>Hier muss eine ganze Zahl stehen.</source>
        <translation>A whole number must stand here.</translation>
        <extra-name>notAnInteger</extra-name>
    </message>
    <message>
        <source>Hier muss eine ganze Zahl von %1 bis %2 stehen.</source>
        <translation>A whole number from %1 to %2 must stand here.</translation>
        <extra-name>outOfRange</extra-name>
    </message>
    <message>
        <source>Die Größe muss größer als 0 sein.</source>
        <translation>The size must be greater than 0.</translation>
        <extra-name>notPositive</extra-name>
    </message>
    <message>
        <source>Nach der Fläche folgen nur Zeilen der Form „Name = Wert“.</source>
        <translation>After the surface only lines of the form “name = value” follow.</translation>
        <extra-name>notAnEntry</extra-name>
    </message>
    <message>
        <source>Diese Angabe gibt es nicht.</source>
        <translation>There is no such entry.</translation>
        <extra-name>unknownKey</extra-name>
    </message>
    <message>
        <source>Diese Angabe steht schon weiter oben.</source>
        <translation>This entry was given further up already.</translation>
        <extra-name>repeatedKey</extra-name>
    </message>
    <message>
        <source>Hier muss „ja“ oder „nein“ stehen.</source>
        <translation>“ja” or “nein” must stand here.</translation>
        <extra-name>notYesOrNo</extra-name>
    </message>
    <message>
        <source>Die Datei %1 gibt es nicht.</source>
        <translation>The file %1 does not exist.</translation>
        <extra-name>notFound</extra-name>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht lesen.</source>
        <translation>The file %1 cannot be read.</translation>
        <extra-name>notReadable</extra-name>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht öffnen.
Zeile %2: %3</source>
        <translation>The file %1 cannot be opened.
Line %2: %3</translation>
        <extra-name>inLine</extra-name>
    </message>
    <message>
        <source>Die Datei %1 lässt sich nicht schreiben.</source>
        <translation>The file %1 cannot be written.</translation>
    </message>
    <message>
        <source>Das Format von %1 kennt Morvanta nicht. Exportieren lassen sich Bilder als PNG, SVG und PDF, Animationen als GIF und Netze als OBJ, STL und PLY.</source>
        <translation>Morvanta does not know the format of %1. Pictures can be exported as PNG, SVG and PDF, animations as GIF and meshes as OBJ, STL and PLY.</translation>
    </message>
    <message>
        <source>Es ist keine Fläche gezeichnet, die sich exportieren ließe: Die Formeln sind fehlerhaft.</source>
        <translation>No surface is drawn that could be exported: the formulas are faulty.</translation>
        <extra-name>nothingToExport</extra-name>
    </message>
    <message>
        <source>Die symbolischen Verknüpfungen von %1 führen im Kreis: Sie zeigen auf keine Datei.</source>
        <translation>The symbolic links of %1 lead in a circle: they point to no file.</translation>
        <extra-name>linkLoop</extra-name>
    </message>
    <message>
        <source>%1 ist ein Gerät oder eine Schnittstelle und keine Datei: Es lässt sich nicht öffnen.</source>
        <translation>%1 is a device or a socket, not a file: it cannot be opened.</translation>
        <extra-name>notAFile</extra-name>
    </message>
    <message>
        <source>Aus %1 kommt in %2 Sekunden keine vollständige Flächendatei.</source>
        <translation>%1 gives no complete surface file within %2 seconds.</translation>
        <extra-name>pipeStalled</extra-name>
    </message>
    <message>
        <source>Die Datei %1 ist zu groß für eine Flächendatei (höchstens %2 MB).</source>
        <translation>The file %1 is too large for a surface file (%2 MB at most).</translation>
        <extra-name>tooLarge</extra-name>
    </message>
    <message>
        <source>Die Datei endet, bevor die %1 Zeilen der Fläche vollständig sind.</source>
        <translation>The file ends before the %1 lines of the surface are complete.</translation>
        <extra-name>missingLine</extra-name>
    </message>
    <message>
        <source>Hier muss eine Zahl von %1 bis %2 stehen.</source>
        <translation>A number from %1 to %2 must stand here.</translation>
        <extra-name>angleOutOfRange</extra-name>
    </message>
</context>
<context>
    <name>FitItem</name>
    <message>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
</context>
<context>
    <name>Form3d</name>
    <message>
        <source>Beispiele</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;Steuerung</source>
        <translation>&amp;Control</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Einzelschritt</source>
        <translation>Single step</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Drehung um die %1-Achse</source>
        <translation>Rotation about the %1 axis</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>FormulaReference</name>
    <message>
        <source>Formeln und Terme</source>
        <translation>Formulas and terms</translation>
    </message>
    <message>
        <source>Suchen, etwa „sin“ oder „Wurzel“</source>
        <translation>Search, for example “sin” or “root”</translation>
    </message>
    <message>
        <source>&lt;p&gt;Kein Eintrag enthält „%1“.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No entry holds “%1”.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>Über Morvanta</source>
        <translation>About Morvanta</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Morvanta %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Zeichnet Flächen im Raum aus drei Formeln für x, y und z in den Parametern u und v und der Zeit t, dreht sie und spielt sie ab.&lt;/p&gt;&lt;p&gt;Die Fläche mit der linken Maustaste ziehen dreht sie (mit der Umschalttaste um die Y-Achse), das Mausrad vergrößert und verkleinert. 119 Beispiele stehen unter „Beispiele“, die Formelsprache unter „Hilfe“ → „Formeln…“.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Morvanta %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Draws surfaces in space from three formulas for x, y and z in the parameters u and v and the time t, turns them and plays them.&lt;/p&gt;&lt;p&gt;Dragging the surface with the left mouse button turns it (with Shift about the Y axis), the mouse wheel zooms in and out. 119 examples are under “Examples”, the formula language under “Help” → “Formulas…”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Formeln…</source>
        <translation>Formulas…</translation>
    </message>
</context>
<context>
    <name>ItemNames</name>
    <message>
        <source>Orthogonalprojektion</source>
        <translation>Orthogonal projection</translation>
    </message>
    <message>
        <source>Zentralperspektive</source>
        <translation>Central perspective</translation>
    </message>
    <message>
        <source>Kavalierperspektive</source>
        <translation>Cavalier perspective</translation>
    </message>
    <message>
        <source>nach x-Werten</source>
        <translation>by x values</translation>
    </message>
    <message>
        <source>nach y-Werten</source>
        <translation>by y values</translation>
    </message>
    <message>
        <source>nach z-Werten</source>
        <translation>by z values</translation>
    </message>
    <message>
        <source>nach u-Werten</source>
        <translation>by u values</translation>
    </message>
    <message>
        <source>nach v-Werten</source>
        <translation>by v values</translation>
    </message>
    <message>
        <source>nach t-Werten</source>
        <translation>by t values</translation>
    </message>
    <message>
        <source>Rot-Gelb</source>
        <translation>Red-yellow</translation>
    </message>
    <message>
        <source>Blau-Grün</source>
        <translation>Blue-green</translation>
    </message>
    <message>
        <source>Schwarz-Silber</source>
        <translation>Black-silver</translation>
    </message>
    <message>
        <source>Purpur-Fuchsia</source>
        <translation>Purple-fuchsia</translation>
    </message>
    <message>
        <source>Lime-Aqua</source>
        <translation>Lime-aqua</translation>
    </message>
    <message>
        <source>Rot-Weiß</source>
        <translation>Red-white</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>Schwarz-Gelb</source>
        <translation>Black-yellow</translation>
    </message>
    <message>
        <source>Blau-Hellblau</source>
        <translation>Blue-light blue</translation>
    </message>
</context>
<context>
    <name>MeshExportChoice</name>
    <message>
        <source>wie angezeigt</source>
        <translation>as shown</translation>
    </message>
    <message>
        <source>%1 × %1 Intervalle</source>
        <translation>%1 × %1 intervals</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Macht die Fläche zu einem geschlossenen Körper dieser Dicke, in Einheiten des Modells</source>
        <translation>Makes the surface a closed solid of this thickness, in the model&apos;s units</translation>
    </message>
    <message>
        <source>Netzfeinheit:</source>
        <translation>Mesh fineness:</translation>
    </message>
    <message>
        <source>Dicke:</source>
        <translation>Thickness:</translation>
    </message>
</context>
<context>
    <name>PictureExportChoice</name>
    <message>
        <source>wie angezeigt</source>
        <translation>as shown</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>durchsichtig (PNG)</source>
        <translation>transparent (PNG)</translation>
    </message>
    <message>
        <source>%1 × %2 (Zeichenfläche × %3)</source>
        <translation>%1 × %2 (drawing area × %3)</translation>
    </message>
    <message>
        <source>Hintergrund:</source>
        <translation>Background:</translation>
    </message>
    <message>
        <source>Größe (PNG):</source>
        <translation>Size (PNG):</translation>
    </message>
</context>
<context>
    <name>ReferenceTexts</name>
    <message>
        <source>Die beiden Parameter der Fläche; ihre Bereiche stehen unter „Parameter“.</source>
        <translation>The two parameters of the surface; their ranges are under “Parameters”.</translation>
    </message>
    <message>
        <source>Die Zeit. Eine Formel mit t lässt die Animation laufen (F2, Leertaste).</source>
        <translation>The time. A formula with t lets the animation run (F2, Space).</translation>
    </message>
    <message>
        <source>In der y- und z-Formel der schon berechnete x-Wert, in der z-Formel auch der y-Wert desselben Punkts.</source>
        <translation>In the y and z formulas the x value already computed, in the z formula also the y value of the same point.</translation>
    </message>
    <message>
        <source>Die Konstanten aus den Feldern p, q und r.</source>
        <translation>The constants from the fields p, q and r.</translation>
    </message>
    <message>
        <source>Die Kreiszahl π = 3,14159…</source>
        <translation>The circle constant π = 3.14159…</translation>
    </message>
    <message>
        <source>Ein reservierter Name; er ist immer 0.</source>
        <translation>A reserved name; it is always 0.</translation>
    </message>
    <message>
        <source>Zahlen</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Nur ganze Zahlen von 0 bis 1073741823, ohne Komma und Exponent; Brüche als Quotient.</source>
        <translation>Whole numbers from 0 to 1073741823 only, without decimals or exponent; fractions as a quotient.</translation>
    </message>
    <message>
        <source>Leerzeichen</source>
        <translation>Blanks</translation>
    </message>
    <message>
        <source>Leerzeichen zählen nicht, große und kleine Buchstaben gelten gleich (zum Minus siehe dort).</source>
        <translation>Blanks do not count, capital and small letters are the same (for the minus see there).</translation>
    </message>
    <message>
        <source>SIN(U) wie sin(u)</source>
        <translation>SIN(U) as sin(u)</translation>
    </message>
    <message>
        <source>Addition und Subtraktion, am schwächsten bindend; ein „+“ nach „-“ schließt die Subtraktion ab.</source>
        <translation>Addition and subtraction, binding weakest; a “+” after “-” ends the subtraction.</translation>
    </message>
    <message>
        <source>Multiplikation und Division, stärker als + und -; „/“ wird von links zusammengefasst.</source>
        <translation>Multiplication and division, stronger than + and -; “/” groups from the left.</translation>
    </message>
    <message>
        <source>- (Vorzeichen)</source>
        <translation>- (sign)</translation>
    </message>
    <message>
        <source>Minus am Anfang der Formel oder direkt nach „(“; bindet schwächer als ^. Nach einem anderen Operator oder mit Leerzeichen davor braucht es Klammern.</source>
        <translation>Minus at the start of the formula or right after “(”; binds weaker than ^. After another operator or with a blank before it, it needs brackets.</translation>
    </message>
    <message>
        <source>Potenz, stärker als * und /; von rechts zusammengefasst.</source>
        <translation>Power, stronger than * and /; groups from the right.</translation>
    </message>
    <message>
        <source>Funktion( )</source>
        <translation>Function( )</translation>
    </message>
    <message>
        <source>Eine Funktion nimmt die Klammer direkt hinter ihrem Namen und bindet am stärksten.</source>
        <translation>A function takes the bracket right after its name and binds strongest.</translation>
    </message>
    <message>
        <source>Klammern fassen zusammen; eine am Ende offene Klammer gilt als geschlossen.</source>
        <translation>Brackets group; a bracket left open at the end counts as closed.</translation>
    </message>
    <message>
        <source>ohne *</source>
        <translation>without *</translation>
    </message>
    <message>
        <source>Nach einer Zahl oder einem Namen steht vor Zahl, Name, Funktion oder „(“ ein „*“ von selbst; nach einer Klammergruppe nicht.</source>
        <translation>After a number or a name, a “*” goes before a number, name, function or “(” by itself; after a bracketed group it does not.</translation>
    </message>
    <message>
        <source>Ein Trennzeichen, kein Dezimalkomma: es gilt, was nach dem letzten Komma steht.</source>
        <translation>A separator, no decimal comma: what follows the last comma counts.</translation>
    </message>
    <message>
        <source>u,v wie v</source>
        <translation>u,v as v</translation>
    </message>
    <message>
        <source>Sinus, im Bogenmaß.</source>
        <translation>Sine, in radians.</translation>
    </message>
    <message>
        <source>Kosinus, im Bogenmaß.</source>
        <translation>Cosine, in radians.</translation>
    </message>
    <message>
        <source>Tangens, im Bogenmaß.</source>
        <translation>Tangent, in radians.</translation>
    </message>
    <message>
        <source>Arkustangens, Ergebnis im Bogenmaß.</source>
        <translation>Arc tangent, result in radians.</translation>
    </message>
    <message>
        <source>Hyperbelsinus.</source>
        <translation>Hyperbolic sine.</translation>
    </message>
    <message>
        <source>Hyperbelkosinus.</source>
        <translation>Hyperbolic cosine.</translation>
    </message>
    <message>
        <source>e hoch x.</source>
        <translation>e to the power x.</translation>
    </message>
    <message>
        <source>Natürlicher Logarithmus.</source>
        <translation>Natural logarithm.</translation>
    </message>
    <message>
        <source>Quadratwurzel des Betrags.</source>
        <translation>Square root of the absolute value.</translation>
    </message>
    <message>
        <source>Betrag.</source>
        <translation>Absolute value.</translation>
    </message>
    <message>
        <source>Mit Komma oder Punkt, ohne Exponent.</source>
        <translation>With a comma or a point, without exponent.</translation>
    </message>
    <message>
        <source>4,8 wie 4.8</source>
        <translation>4,8 as 4.8</translation>
    </message>
    <message>
        <source>Der goldene Schnitt (√5 + 1)/2 = 1,618…</source>
        <translation>The golden ratio (√5 + 1)/2 = 1.618…</translation>
    </message>
    <message>
        <source>Die eulersche Zahl e = 2,718…</source>
        <translation>Euler&apos;s number e = 2.718…</translation>
    </message>
    <message>
        <source>Konstanten: K0 = √(2π), K1 = 1/π, K2 = π², K3 = √π, K4 = 1/e, K5 = e², K6 = √e.</source>
        <translation>Constants: K0 = √(2π), K1 = 1/π, K2 = π², K3 = √π, K4 = 1/e, K5 = e², K6 = √e.</translation>
    </message>
    <message>
        <source>Die Variable X; in den Feldern immer 1.</source>
        <translation>The variable X; always 1 in the fields.</translation>
    </message>
    <message>
        <source>Der Wert, den „;“ zuletzt übergeben hat; zu Beginn 0.</source>
        <translation>The value “;” passed last; 0 at the start.</translation>
    </message>
    <message>
        <source>Variablen, die immer 0 sind.</source>
        <translation>Variables that are always 0.</translation>
    </message>
    <message>
        <source>Leerzeichen zählen nicht, kleine Buchstaben gelten als große.</source>
        <translation>Blanks do not count, small letters count as capitals.</translation>
    </message>
    <message>
        <source>Addition und Subtraktion (Stufe 1, am schwächsten).</source>
        <translation>Addition and subtraction (level 1, weakest).</translation>
    </message>
    <message>
        <source>Geometrisches Mittel √(a·b) (Stufe 1).</source>
        <translation>Geometric mean √(a·b) (level 1).</translation>
    </message>
    <message>
        <source>Arithmetisches Mittel (a + b)/2 (Stufe 1).</source>
        <translation>Arithmetic mean (a + b)/2 (level 1).</translation>
    </message>
    <message>
        <source>Ergibt a und legt b in P ab; so erhält eine Funktion ihr zweites Argument (Stufe 1).</source>
        <translation>Gives a and puts b into P; so a function gets its second argument (level 1).</translation>
    </message>
    <message>
        <source>Das kleinere und das größere von a und b (Stufe 1).</source>
        <translation>The smaller and the larger of a and b (level 1).</translation>
    </message>
    <message>
        <source>Multiplikation und Division (Stufe 2).</source>
        <translation>Multiplication and division (level 2).</translation>
    </message>
    <message>
        <source>Rest der Division der gerundeten Zahlen, mit dem Vorzeichen von a (Stufe 2).</source>
        <translation>Remainder of the division of the rounded numbers, with the sign of a (level 2).</translation>
    </message>
    <message>
        <source>Binomialkoeffizient a über b (Stufe 2).</source>
        <translation>Binomial coefficient a choose b (level 2).</translation>
    </message>
    <message>
        <source>Potenz (Stufe 3); auch ^ wird von links zusammengefasst.</source>
        <translation>Power (level 3); ^ too groups from the left.</translation>
    </message>
    <message>
        <source>Wurzel: a hoch 1/b (Stufe 3).</source>
        <translation>Root: a to the power 1/b (level 3).</translation>
    </message>
    <message>
        <source>Gilt nur für den folgenden Wert und bindet stärker als ^; am Anfang des Terms für alles.</source>
        <translation>Holds for the following value only and binds stronger than ^; at the start of the term for everything.</translation>
    </message>
    <message>
        <source>Klammern; [x] rundet ab, |x| ist der Betrag. Jede schließende Klammer schließt jede Art, eine fehlende am Ende wird ergänzt.</source>
        <translation>Brackets; [x] rounds down, |x| is the absolute value. Any closing bracket closes any kind, one missing at the end is added.</translation>
    </message>
    <message>
        <source>Zwischen zwei Werten muss ein Operator stehen: 2X ist ein Syntaxfehler.</source>
        <translation>An operator must stand between two values: 2X is a syntax error.</translation>
    </message>
    <message>
        <source>Syntaxfehler</source>
        <translation>Syntax error</translation>
    </message>
    <message>
        <source>Der Text ist nicht lesbar: leer, ein unbekanntes Zeichen oder ein unbekannter Name. Das Feld zählt als 0.</source>
        <translation>The text cannot be read: empty, an unknown character or an unknown name. The field counts as 0.</translation>
    </message>
    <message>
        <source>Definitionsbereich</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>Eine Rechnung ist für ihre Werte nicht erklärt, etwa Division durch 0. Das Feld zählt als 0.</source>
        <translation>An operation is undefined for its values, such as division by 0. The field counts as 0.</translation>
    </message>
    <message>
        <source>Sprungfunktion</source>
        <translation>Step function</translation>
    </message>
    <message>
        <source>INT oder HEAVISIDE kommt vor. Das Feld zählt als 0.</source>
        <translation>INT or HEAVISIDE occurs. The field counts as 0.</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>Ein Wert übersteigt 10^10 oder ein Argument liegt außerhalb des Berechenbaren. Das Feld zählt als 0.</source>
        <translation>A value exceeds 10^10 or an argument lies beyond what can be computed. The field counts as 0.</translation>
    </message>
    <message>
        <source>Gleitkommafehler</source>
        <translation>Floating-point fault</translation>
    </message>
    <message>
        <source>Eine Rechnung ohne Schutz läuft über; das Lesen der Einstellungen bricht ab, und nichts wird gezeichnet.</source>
        <translation>An unguarded operation overflows; the reading of the settings stops, and nothing is drawn.</translation>
    </message>
    <message>
        <source>Quadrat x².</source>
        <translation>Square x².</translation>
    </message>
    <message>
        <source>Quadratwurzel √x; für x &lt; 0 ein Fehler.</source>
        <translation>Square root √x; an error for x &lt; 0.</translation>
    </message>
    <message>
        <source>e hoch x, x auf -100 … 100 begrenzt.</source>
        <translation>e to the power x, x limited to -100 … 100.</translation>
    </message>
    <message>
        <source>Natürlicher Logarithmus, für x &gt; 0.</source>
        <translation>Natural logarithm, for x &gt; 0.</translation>
    </message>
    <message>
        <source>Betrag |x|.</source>
        <translation>Absolute value |x|.</translation>
    </message>
    <message>
        <source>Integralsinus Si(x), für 0 &lt; x &lt; 50.</source>
        <translation>Sine integral Si(x), for 0 &lt; x &lt; 50.</translation>
    </message>
    <message>
        <source>Sinus von x im Bogenmaß.</source>
        <translation>Sine of x in radians.</translation>
    </message>
    <message>
        <source>Kosinus von x im Bogenmaß.</source>
        <translation>Cosine of x in radians.</translation>
    </message>
    <message>
        <source>Tangens von x im Bogenmaß.</source>
        <translation>Tangent of x in radians.</translation>
    </message>
    <message>
        <source>Arkuskosinus, Ergebnis in [0, π], für |x| ≤ 1.</source>
        <translation>Arc cosine, result in [0, π], for |x| ≤ 1.</translation>
    </message>
    <message>
        <source>Logarithmus zur Basis 10, für x &gt; 0.</source>
        <translation>Logarithm to base 10, for x &gt; 0.</translation>
    </message>
    <message>
        <source>Hyperbelsinus; ab |x| ≥ 50 gilt 10^10.</source>
        <translation>Hyperbolic sine; from |x| ≥ 50 on it is 10^10.</translation>
    </message>
    <message>
        <source>Hyperbelkosinus; ab |x| ≥ 50 ein Fehler.</source>
        <translation>Hyperbolic cosine; an error from |x| ≥ 50 on.</translation>
    </message>
    <message>
        <source>Hyperbeltangens; ab |x| ≥ 50 ein Fehler.</source>
        <translation>Hyperbolic tangent; an error from |x| ≥ 50 on.</translation>
    </message>
    <message>
        <source>Die größte ganze Zahl bis x (INT(-2) = -3); als Sprungfunktion gemeldet, ein Feld zählt daher als 0.</source>
        <translation>The largest whole number up to x (INT(-2) = -3); reported as a step function, so a field counts as 0.</translation>
    </message>
    <message>
        <source>Vorzeichen -1, 0 oder 1; ein Fehler davor wird vergessen.</source>
        <translation>Sign -1, 0 or 1; an error before it is forgotten.</translation>
    </message>
    <message>
        <source>Benutzerfunktion 1; unbelegt, daher ein Syntaxfehler.</source>
        <translation>User function 1; not defined, hence a syntax error.</translation>
    </message>
    <message>
        <source>Benutzerfunktion 2; unbelegt, daher ein Syntaxfehler.</source>
        <translation>User function 2; not defined, hence a syntax error.</translation>
    </message>
    <message>
        <source>Benutzerfunktion 3; unbelegt, daher ein Syntaxfehler.</source>
        <translation>User function 3; not defined, hence a syntax error.</translation>
    </message>
    <message>
        <source>Benutzerfunktion 4; unbelegt, daher ein Syntaxfehler.</source>
        <translation>User function 4; not defined, hence a syntax error.</translation>
    </message>
    <message>
        <source>Kotangens cos x / sin x.</source>
        <translation>Cotangent cos x / sin x.</translation>
    </message>
    <message>
        <source>Logarithmus zur Basis 2, für x &gt; 0.</source>
        <translation>Logarithm to base 2, for x &gt; 0.</translation>
    </message>
    <message>
        <source>Arkussinus, Ergebnis in [-π/2, π/2], für |x| ≤ 1.</source>
        <translation>Arc sine, result in [-π/2, π/2], for |x| ≤ 1.</translation>
    </message>
    <message>
        <source>Areasinus hyperbolicus.</source>
        <translation>Inverse hyperbolic sine.</translation>
    </message>
    <message>
        <source>Areakosinus hyperbolicus, für x ≥ 1.</source>
        <translation>Inverse hyperbolic cosine, for x ≥ 1.</translation>
    </message>
    <message>
        <source>Areatangens hyperbolicus, für |x| &lt; 1.</source>
        <translation>Inverse hyperbolic tangent, for |x| &lt; 1.</translation>
    </message>
    <message>
        <source>Sekans 1/cos x.</source>
        <translation>Secant 1/cos x.</translation>
    </message>
    <message>
        <source>Gammafunktion Γ(x), Γ(n + 1) = n!; nicht für 0, negative ganze Zahlen und x &gt; 43.</source>
        <translation>Gamma function Γ(x), Γ(n + 1) = n!; not for 0, negative whole numbers and x &gt; 43.</translation>
    </message>
    <message>
        <source>Dichte der Standardnormalverteilung.</source>
        <translation>Density of the standard normal distribution.</translation>
    </message>
    <message>
        <source>Zufallszahl: für 0 aus [0, 1), sonst eine ganze Zahl von 0 bis x - 1.</source>
        <translation>Random number: for 0 from [0, 1), else a whole number from 0 to x - 1.</translation>
    </message>
    <message>
        <source>Integralkosinus Ci(x), für 0 &lt; x &lt; 50.</source>
        <translation>Cosine integral Ci(x), for 0 &lt; x &lt; 50.</translation>
    </message>
    <message>
        <source>Exponentialintegral Ei(x), für 0 &lt; x &lt; 40.</source>
        <translation>Exponential integral Ei(x), for 0 &lt; x &lt; 40.</translation>
    </message>
    <message>
        <source>Betafunktion B(x, P); P nach „;“.</source>
        <translation>Beta function B(x, P); P after “;”.</translation>
    </message>
    <message>
        <source>Besselfunktion J0(x).</source>
        <translation>Bessel function J0(x).</translation>
    </message>
    <message>
        <source>Besselfunktion J1(x).</source>
        <translation>Bessel function J1(x).</translation>
    </message>
    <message>
        <source>Quadratwurzel, wie SQRT.</source>
        <translation>Square root, as SQRT.</translation>
    </message>
    <message>
        <source>Kubikwurzel, auch für negative x.</source>
        <translation>Cube root, also for negative x.</translation>
    </message>
    <message>
        <source>e hoch x, wie EXP.</source>
        <translation>e to the power x, as EXP.</translation>
    </message>
    <message>
        <source>Vierte Wurzel, für x ≥ 0.</source>
        <translation>Fourth root, for x ≥ 0.</translation>
    </message>
    <message>
        <source>Kubikwurzel, wie WURZEL3.</source>
        <translation>Cube root, as WURZEL3.</translation>
    </message>
    <message>
        <source>Vierte Wurzel, wie WURZEL4.</source>
        <translation>Fourth root, as WURZEL4.</translation>
    </message>
    <message>
        <source>Logarithmus von x zur Basis P; P nach „;“.</source>
        <translation>Logarithm of x to base P; P after “;”.</translation>
    </message>
    <message>
        <source>Kosekans 1/sin x.</source>
        <translation>Cosecant 1/sin x.</translation>
    </message>
    <message>
        <source>Die P-te Wurzel von x; P nach „;“.</source>
        <translation>The P-th root of x; P after “;”.</translation>
    </message>
    <message>
        <source>Benutzerfunktion 5; unbelegt, daher ein Syntaxfehler.</source>
        <translation>User function 5; not defined, hence a syntax error.</translation>
    </message>
    <message>
        <source>Vorzeichen, wie SGN.</source>
        <translation>Sign, as SGN.</translation>
    </message>
    <message>
        <source>Der Nachkommaanteil von x, mit dem Vorzeichen von x.</source>
        <translation>The fractional part of x, with the sign of x.</translation>
    </message>
    <message>
        <source>P hoch x; P nach „;“. Solange P 0 ist, ein Gleitkommafehler.</source>
        <translation>P to the power x; P after “;”. While P is 0, a floating-point fault.</translation>
    </message>
    <message>
        <source>Logarithmus der Gammafunktion, ln Γ(x).</source>
        <translation>Logarithm of the gamma function, ln Γ(x).</translation>
    </message>
    <message>
        <source>Sprung: 0 für x &lt; 0, 1/2 bei 0, 1 für x &gt; 0; als Sprungfunktion gemeldet, ein Feld zählt daher als 0.</source>
        <translation>Step: 0 for x &lt; 0, 1/2 at 0, 1 for x &gt; 0; reported as a step function, so a field counts as 0.</translation>
    </message>
    <message>
        <source>Sinus von x Grad.</source>
        <translation>Sine of x degrees.</translation>
    </message>
    <message>
        <source>Kosinus von x Grad.</source>
        <translation>Cosine of x degrees.</translation>
    </message>
    <message>
        <source>Tangens von x Grad.</source>
        <translation>Tangent of x degrees.</translation>
    </message>
    <message>
        <source>Kotangens von x Grad.</source>
        <translation>Cotangent of x degrees.</translation>
    </message>
    <message>
        <source>Arkustangens, Ergebnis in [0, π).</source>
        <translation>Arc tangent, result in [0, π).</translation>
    </message>
    <message>
        <source>Arkussinus, Ergebnis in [0, π), für |x| ≤ 1.</source>
        <translation>Arc sine, result in [0, π), for |x| ≤ 1.</translation>
    </message>
    <message>
        <source>Verteilungsfunktion der Standardnormalverteilung.</source>
        <translation>Distribution function of the standard normal distribution.</translation>
    </message>
    <message>
        <source>Jacobis elliptische Funktion sn; mit dem Modul Q = 0 gleich sin x.</source>
        <translation>Jacobi&apos;s elliptic function sn; with the modulus Q = 0 equal to sin x.</translation>
    </message>
    <message>
        <source>Jacobis elliptische Funktion cn; mit Q = 0 gleich cos x.</source>
        <translation>Jacobi&apos;s elliptic function cn; with Q = 0 equal to cos x.</translation>
    </message>
    <message>
        <source>Jacobis elliptische Funktion dn; mit Q = 0 gleich 1.</source>
        <translation>Jacobi&apos;s elliptic function dn; with Q = 0 equal to 1.</translation>
    </message>
    <message>
        <source>Eulersche φ-Funktion der nächsten ganzen Zahl, für 1 bis 10000.</source>
        <translation>Euler&apos;s φ function of the nearest whole number, for 1 to 10000.</translation>
    </message>
    <message>
        <source>Airy-Funktion Ai(x).</source>
        <translation>Airy function Ai(x).</translation>
    </message>
    <message>
        <source>Airy-Funktion Bi(x).</source>
        <translation>Airy function Bi(x).</translation>
    </message>
    <message>
        <source>Arkuskotangens, Ergebnis in (-π/2, π/2].</source>
        <translation>Arc cotangent, result in (-π/2, π/2].</translation>
    </message>
    <message>
        <source>Arkussekans, für |x| ≥ 1.</source>
        <translation>Arc secant, for |x| ≥ 1.</translation>
    </message>
    <message>
        <source>Digammafunktion ψ(x), die Ableitung von ln Γ(x).</source>
        <translation>Digamma function ψ(x), the derivative of ln Γ(x).</translation>
    </message>
    <message>
        <source>x in den Bereich 0 bis 24 gebracht, wie eine Uhrzeit.</source>
        <translation>x brought into the range 0 to 24, like a time of day.</translation>
    </message>
    <message>
        <source>Arkuskosekans, für |x| ≥ 1.</source>
        <translation>Arc cosecant, for |x| ≥ 1.</translation>
    </message>
    <message>
        <source>Hyperbelkotangens 1/tanh x.</source>
        <translation>Hyperbolic cotangent 1/tanh x.</translation>
    </message>
    <message>
        <source>Dreieckswelle der Periode 2π zwischen 0 und π.</source>
        <translation>Triangle wave of period 2π between 0 and π.</translation>
    </message>
    <message>
        <source>Fünfte Wurzel, auch für negative x.</source>
        <translation>Fifth root, also for negative x.</translation>
    </message>
    <message>
        <source>Jede Funktion braucht ihre Klammer. Ein Name darf abgekürzt werden: es gilt der erste der folgenden Namen, der so beginnt, wenn die Abkürzung nicht schon in einem früheren steht.</source>
        <translation>Every function needs its bracket. A name may be shortened: the first of the following names that begins so counts, unless the shortening is already in an earlier one.</translation>
    </message>
    <message>
        <source>S(3) wie SQR(3),  GA(5) wie GAMMA(5)</source>
        <translation>S(3) as SQR(3),  GA(5) as GAMMA(5)</translation>
    </message>
    <message>
        <source>Formeln x, y, z: Werte</source>
        <translation>Formulas x, y, z: values</translation>
    </message>
    <message>
        <source>Formeln: Operatoren, schwächste Bindung zuerst</source>
        <translation>Formulas: operators, weakest binding first</translation>
    </message>
    <message>
        <source>Formeln: Funktionen</source>
        <translation>Formulas: functions</translation>
    </message>
    <message>
        <source>Terme in den Zahlenfeldern: Werte</source>
        <translation>Terms in the number fields: values</translation>
    </message>
    <message>
        <source>Terme: Operatoren, schwächste Bindung zuerst</source>
        <translation>Terms: operators, weakest binding first</translation>
    </message>
    <message>
        <source>Terme: Funktionen</source>
        <translation>Terms: functions</translation>
    </message>
    <message>
        <source>Terme: Fehler</source>
        <translation>Terms: errors</translation>
    </message>
</context>
<context>
    <name>SliderPanel</name>
    <message>
        <source>Hin und her laufen lassen</source>
        <translation>Run back and forth</translation>
    </message>
    <message>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Schritte</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Regler</source>
        <translation>Sliders</translation>
    </message>
</context>
<context>
    <name>StalePictureNote</name>
    <message>
        <source>Letztes gültiges Bild: Die Eingabe ist fehlerhaft.</source>
        <translation>Last valid picture: the input has errors.</translation>
    </message>
</context>
<context>
    <name>SurfaceFiles</name>
    <message>
        <source>Änderungen an der Fläche speichern?</source>
        <translation>Save the changes to the surface?</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TermErrors</name>
    <message>
        <source>Syntaxfehler – das Feld zählt als 0</source>
        <translation>Syntax error – the field counts as 0</translation>
    </message>
    <message>
        <source>Außerhalb des Definitionsbereichs, etwa Division durch 0 – das Feld zählt als 0</source>
        <translation>Outside the domain, such as division by 0 – the field counts as 0</translation>
    </message>
    <message>
        <source>Sprungfunktion INT oder HEAVISIDE – das Feld zählt als 0</source>
        <translation>Step function INT or HEAVISIDE – the field counts as 0</translation>
    </message>
    <message>
        <source>Wert zu groß – das Feld zählt als 0</source>
        <translation>Value too large – the field counts as 0</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Exakte Verdeckung</source>
        <translation>Exact occlusion</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Kanten glätten</source>
        <translation>Smooth edges</translation>
    </message>
    <message>
        <source>Achsen</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
</context>
</TS>
