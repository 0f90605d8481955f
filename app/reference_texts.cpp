#include "app/reference_texts.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>

#include "term/functions.h"

namespace morvanta::app {

namespace {

struct Line {
  const char* entry;
  const char* meaning;
  const char* example;
};

const Line kFormulaValues[] = {
    {"u, v",
     QT_TRANSLATE_NOOP("ReferenceTexts", "Die beiden Parameter der Fläche; ihre Bereiche stehen unter „Parameter“."),
     "u*cos(v)"},
    {"t",
     QT_TRANSLATE_NOOP("ReferenceTexts", "Die Zeit. Eine Formel mit t lässt die Animation laufen (F2, Leertaste)."),
     "sin(u+t)"},
    {"x, y",
     QT_TRANSLATE_NOOP(
         "ReferenceTexts",
         "In der y- und z-Formel der schon berechnete x-Wert, in der z-Formel auch der y-Wert desselben Punkts."),
     "x*y"},
    {"p, q, r", QT_TRANSLATE_NOOP("ReferenceTexts", "Die Konstanten aus den Feldern p, q und r."), "p*cos(u)"},
    {"pi", QT_TRANSLATE_NOOP("ReferenceTexts", "Die Kreiszahl π = 3,14159…"), "2pi"},
    {"k", QT_TRANSLATE_NOOP("ReferenceTexts", "Ein reservierter Name; er ist immer 0."), "u+k"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Zahlen"),
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Nur ganze Zahlen von 0 bis 1073741823, ohne Komma und Exponent; Brüche als Quotient."),
     "3/2*u"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Leerzeichen"),
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Leerzeichen zählen nicht, große und kleine Buchstaben gelten gleich (zum Minus siehe dort)."),
     QT_TRANSLATE_NOOP("ReferenceTexts", "SIN(U) wie sin(u)")},
};

// Weakest binding first.
const Line kFormulaOperators[] = {
    {"+  -",
     QT_TRANSLATE_NOOP(
         "ReferenceTexts",
         "Addition und Subtraktion, am schwächsten bindend; ein „+“ nach „-“ schließt die Subtraktion ab."),
     "u-v+1 = (u-v)+1"},
    {"*  /",
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Multiplikation und Division, stärker als + und -; „/“ wird von links zusammengefasst."),
     "u/v/2 = (u/v)/2"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "- (Vorzeichen)"),
     QT_TRANSLATE_NOOP(
         "ReferenceTexts",
         "Minus am Anfang der Formel oder direkt nach „(“; bindet schwächer als ^. Nach einem anderen Operator oder "
         "mit Leerzeichen davor braucht es Klammern."),
     "-u^2 = -(u^2),  u*(-v)"},
    {"^", QT_TRANSLATE_NOOP("ReferenceTexts", "Potenz, stärker als * und /; von rechts zusammengefasst."),
     "2^3^2 = 2^(3^2)"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Funktion( )"),
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Eine Funktion nimmt die Klammer direkt hinter ihrem Namen und bindet am stärksten."),
     "sin(u)^2 = (sin(u))^2"},
    {"( )",
     QT_TRANSLATE_NOOP("ReferenceTexts", "Klammern fassen zusammen; eine am Ende offene Klammer gilt als geschlossen."),
     "(u+v)*2"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "ohne *"),
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Nach einer Zahl oder einem Namen steht vor Zahl, Name, Funktion oder „(“ ein „*“ von selbst; "
                       "nach einer Klammergruppe nicht."),
     "2u,  2pi,  u(v+1),  2sin(u)"},
    {",",
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Ein Trennzeichen, kein Dezimalkomma: es gilt, was nach dem letzten Komma steht."),
     QT_TRANSLATE_NOOP("ReferenceTexts", "u,v wie v")},
};

const Line kFormulaFunctions[] = {
    {"sin", QT_TRANSLATE_NOOP("ReferenceTexts", "Sinus, im Bogenmaß."), "sin(u)*cos(v)"},
    {"cos", QT_TRANSLATE_NOOP("ReferenceTexts", "Kosinus, im Bogenmaß."), "cos(2v)"},
    {"tan", QT_TRANSLATE_NOOP("ReferenceTexts", "Tangens, im Bogenmaß."), "tan(u/2)"},
    {"arctan", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkustangens, Ergebnis im Bogenmaß."), "arctan(u)"},
    {"sinh", QT_TRANSLATE_NOOP("ReferenceTexts", "Hyperbelsinus."), "sinh(u)"},
    {"cosh", QT_TRANSLATE_NOOP("ReferenceTexts", "Hyperbelkosinus."), "cosh(v)"},
    {"exp", QT_TRANSLATE_NOOP("ReferenceTexts", "e hoch x."), "exp(-u^2)"},
    {"ln", QT_TRANSLATE_NOOP("ReferenceTexts", "Natürlicher Logarithmus."), "ln(1+u^2)"},
    {"sqrt", QT_TRANSLATE_NOOP("ReferenceTexts", "Quadratwurzel des Betrags."), "sqrt(u)"},
    {"abs", QT_TRANSLATE_NOOP("ReferenceTexts", "Betrag."), "abs(u)"},
};

const Line kTermValues[] = {
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Zahlen"),
     QT_TRANSLATE_NOOP("ReferenceTexts", "Mit Komma oder Punkt, ohne Exponent."),
     QT_TRANSLATE_NOOP("ReferenceTexts", "4,8 wie 4.8")},
    {"PI", QT_TRANSLATE_NOOP("ReferenceTexts", "Die Kreiszahl π = 3,14159…"), "2*pi"},
    {"PHI", QT_TRANSLATE_NOOP("ReferenceTexts", "Der goldene Schnitt (√5 + 1)/2 = 1,618…"), "phi"},
    {"É", QT_TRANSLATE_NOOP("ReferenceTexts", "Die eulersche Zahl e = 2,718…"), "2*É"},
    {"K0 … K6",
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Konstanten: K0 = √(2π), K1 = 1/π, K2 = π², K3 = √π, K4 = 1/e, K5 = e², K6 = √e."),
     "K2/4"},
    {"X", QT_TRANSLATE_NOOP("ReferenceTexts", "Die Variable X; in den Feldern immer 1."), "X+1"},
    {"P", QT_TRANSLATE_NOOP("ReferenceTexts", "Der Wert, den „;“ zuletzt übergeben hat; zu Beginn 0."), "LOG(8;2)"},
    {"Q, R", QT_TRANSLATE_NOOP("ReferenceTexts", "Variablen, die immer 0 sind."), ""},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Leerzeichen"),
     QT_TRANSLATE_NOOP("ReferenceTexts", "Leerzeichen zählen nicht, kleine Buchstaben gelten als große."), "Sqrt(2)"},
};

// Three levels, weakest first; within a level from the left, ^ included.
const Line kTermOperators[] = {
    {"+  -", QT_TRANSLATE_NOOP("ReferenceTexts", "Addition und Subtraktion (Stufe 1, am schwächsten)."), "2+3*4 = 14"},
    {"#", QT_TRANSLATE_NOOP("ReferenceTexts", "Geometrisches Mittel √(a·b) (Stufe 1)."), "2#8 = 4"},
    {"&", QT_TRANSLATE_NOOP("ReferenceTexts", "Arithmetisches Mittel (a + b)/2 (Stufe 1)."), "2&4 = 3"},
    {";",
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Ergibt a und legt b in P ab; so erhält eine Funktion ihr zweites Argument (Stufe 1)."),
     "LOG(8;2) = 3"},
    {"<  >", QT_TRANSLATE_NOOP("ReferenceTexts", "Das kleinere und das größere von a und b (Stufe 1)."), "3<5 = 3"},
    {"*  ·  /", QT_TRANSLATE_NOOP("ReferenceTexts", "Multiplikation und Division (Stufe 2)."), "8/4/2 = 1"},
    {"%",
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Rest der Division der gerundeten Zahlen, mit dem Vorzeichen von a (Stufe 2)."),
     "7%3 = 1"},
    {"~", QT_TRANSLATE_NOOP("ReferenceTexts", "Binomialkoeffizient a über b (Stufe 2)."), "5~2 = 10"},
    {"^", QT_TRANSLATE_NOOP("ReferenceTexts", "Potenz (Stufe 3); auch ^ wird von links zusammengefasst."),
     "2^3^2 = 64"},
    {"\\", QT_TRANSLATE_NOOP("ReferenceTexts", "Wurzel: a hoch 1/b (Stufe 3)."), "27\\3 = 3"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "- (Vorzeichen)"),
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Gilt nur für den folgenden Wert und bindet stärker als ^; am Anfang des Terms für alles."),
     "3*-2^2 = 12,  -2^2 = -4"},
    {"( )  [ ]  | |",
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Klammern; [x] rundet ab, |x| ist der Betrag. Jede schließende Klammer schließt jede Art, "
                       "eine fehlende am Ende wird ergänzt."),
     "[2,7] = 2,  |-3| = 3"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "ohne *"),
     QT_TRANSLATE_NOOP("ReferenceTexts", "Zwischen zwei Werten muss ein Operator stehen: 2X ist ein Syntaxfehler."),
     "2*X"},
};

const Line kTermFailures[] = {
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Syntaxfehler"),
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Der Text ist nicht lesbar: leer, ein unbekanntes Zeichen oder ein unbekannter Name. Das Feld "
                       "zählt als 0."),
     "2X"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Definitionsbereich"),
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Eine Rechnung ist für ihre Werte nicht erklärt, etwa Division durch 0. Das Feld zählt "
                       "als 0."),
     "1/0,  LN(0)"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Sprungfunktion"),
     QT_TRANSLATE_NOOP("ReferenceTexts", "INT oder HEAVISIDE kommt vor. Das Feld zählt als 0."), "INT(2,5)"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "zu groß"),
     QT_TRANSLATE_NOOP(
         "ReferenceTexts",
         "Ein Wert übersteigt 10^10 oder ein Argument liegt außerhalb des Berechenbaren. Das Feld zählt als 0."),
     "10^11"},
    {QT_TRANSLATE_NOOP("ReferenceTexts", "Gleitkommafehler"),
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Eine Rechnung ohne Schutz läuft über; das Lesen der Einstellungen bricht ab, und nichts "
                       "wird gezeichnet."),
     "EXPP(2)"},
};

// One sentence for each of the term interpreter's function names.
const Line kTermFunctions[] = {
    {"SQR", QT_TRANSLATE_NOOP("ReferenceTexts", "Quadrat x²."), "SQR(3) = 9"},
    {"SQRT", QT_TRANSLATE_NOOP("ReferenceTexts", "Quadratwurzel √x; für x < 0 ein Fehler."), "SQRT(2)"},
    {"EXP", QT_TRANSLATE_NOOP("ReferenceTexts", "e hoch x, x auf -100 … 100 begrenzt."), "EXP(1)"},
    {"LN", QT_TRANSLATE_NOOP("ReferenceTexts", "Natürlicher Logarithmus, für x > 0."), "LN(10)"},
    {"ABS", QT_TRANSLATE_NOOP("ReferenceTexts", "Betrag |x|."), "ABS(-2)"},
    {"SI", QT_TRANSLATE_NOOP("ReferenceTexts", "Integralsinus Si(x), für 0 < x < 50."), "SI(1)"},
    {"SIN", QT_TRANSLATE_NOOP("ReferenceTexts", "Sinus von x im Bogenmaß."), "SIN(PI/2) = 1"},
    {"COS", QT_TRANSLATE_NOOP("ReferenceTexts", "Kosinus von x im Bogenmaß."), "COS(PI) = -1"},
    {"TAN", QT_TRANSLATE_NOOP("ReferenceTexts", "Tangens von x im Bogenmaß."), "TAN(PI/4)"},
    {"ARCCOS", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkuskosinus, Ergebnis in [0, π], für |x| ≤ 1."), "ARCCOS(0)"},
    {"LG", QT_TRANSLATE_NOOP("ReferenceTexts", "Logarithmus zur Basis 10, für x > 0."), "LG(1000)"},
    {"ARCTAN", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkustangens, Ergebnis im Bogenmaß."), "4*ARCTAN(1)"},
    {"SINH", QT_TRANSLATE_NOOP("ReferenceTexts", "Hyperbelsinus; ab |x| ≥ 50 gilt 10^10."), "SINH(1)"},
    {"COSH", QT_TRANSLATE_NOOP("ReferenceTexts", "Hyperbelkosinus; ab |x| ≥ 50 ein Fehler."), "COSH(1)"},
    {"TANH", QT_TRANSLATE_NOOP("ReferenceTexts", "Hyperbeltangens; ab |x| ≥ 50 ein Fehler."), "TANH(1)"},
    {"INT",
     QT_TRANSLATE_NOOP(
         "ReferenceTexts",
         "Die größte ganze Zahl bis x (INT(-2) = -3); als Sprungfunktion gemeldet, ein Feld zählt daher als 0."),
     "INT(2,7)"},
    {"SGN", QT_TRANSLATE_NOOP("ReferenceTexts", "Vorzeichen -1, 0 oder 1; ein Fehler davor wird vergessen."),
     "SGN(-3) = -1"},
    {"F1", QT_TRANSLATE_NOOP("ReferenceTexts", "Benutzerfunktion 1; unbelegt, daher ein Syntaxfehler."), ""},
    {"F2", QT_TRANSLATE_NOOP("ReferenceTexts", "Benutzerfunktion 2; unbelegt, daher ein Syntaxfehler."), ""},
    {"F3", QT_TRANSLATE_NOOP("ReferenceTexts", "Benutzerfunktion 3; unbelegt, daher ein Syntaxfehler."), ""},
    {"F4", QT_TRANSLATE_NOOP("ReferenceTexts", "Benutzerfunktion 4; unbelegt, daher ein Syntaxfehler."), ""},
    {"COT", QT_TRANSLATE_NOOP("ReferenceTexts", "Kotangens cos x / sin x."), "COT(PI/4)"},
    {"LD", QT_TRANSLATE_NOOP("ReferenceTexts", "Logarithmus zur Basis 2, für x > 0."), "LD(8)"},
    {"ARCSIN", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkussinus, Ergebnis in [-π/2, π/2], für |x| ≤ 1."), "ARCSIN(1)"},
    {"ARSINH", QT_TRANSLATE_NOOP("ReferenceTexts", "Areasinus hyperbolicus."), "ARSINH(1)"},
    {"ARCOSH", QT_TRANSLATE_NOOP("ReferenceTexts", "Areakosinus hyperbolicus, für x ≥ 1."), "ARCOSH(2)"},
    {"ARTANH", QT_TRANSLATE_NOOP("ReferenceTexts", "Areatangens hyperbolicus, für |x| < 1."), "ARTANH(0,5)"},
    {"SEC", QT_TRANSLATE_NOOP("ReferenceTexts", "Sekans 1/cos x."), "SEC(0) = 1"},
    {"GAMMA",
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Gammafunktion Γ(x), Γ(n + 1) = n!; nicht für 0, negative ganze Zahlen und x > 43."),
     "GAMMA(5) = 24"},
    {"GAUSS", QT_TRANSLATE_NOOP("ReferenceTexts", "Dichte der Standardnormalverteilung."), "GAUSS(0)"},
    {"MCARLO",
     QT_TRANSLATE_NOOP("ReferenceTexts", "Zufallszahl: für 0 aus [0, 1), sonst eine ganze Zahl von 0 bis x - 1."),
     "MCARLO(6)"},
    {"CI", QT_TRANSLATE_NOOP("ReferenceTexts", "Integralkosinus Ci(x), für 0 < x < 50."), "CI(1)"},
    {"EI", QT_TRANSLATE_NOOP("ReferenceTexts", "Exponentialintegral Ei(x), für 0 < x < 40."), "EI(1)"},
    {"BETA", QT_TRANSLATE_NOOP("ReferenceTexts", "Betafunktion B(x, P); P nach „;“."), "BETA(2;3)"},
    {"BESSJ0", QT_TRANSLATE_NOOP("ReferenceTexts", "Besselfunktion J0(x)."), "BESSJ0(1)"},
    {"BESSJ1", QT_TRANSLATE_NOOP("ReferenceTexts", "Besselfunktion J1(x)."), "BESSJ1(1)"},
    {"WURZEL", QT_TRANSLATE_NOOP("ReferenceTexts", "Quadratwurzel, wie SQRT."), "WURZEL(9) = 3"},
    {"WURZEL3", QT_TRANSLATE_NOOP("ReferenceTexts", "Kubikwurzel, auch für negative x."), "WURZEL3(-8) = -2"},
    {"EHOCH", QT_TRANSLATE_NOOP("ReferenceTexts", "e hoch x, wie EXP."), "EHOCH(2)"},
    {"WURZEL4", QT_TRANSLATE_NOOP("ReferenceTexts", "Vierte Wurzel, für x ≥ 0."), "WURZEL4(16) = 2"},
    {"W3", QT_TRANSLATE_NOOP("ReferenceTexts", "Kubikwurzel, wie WURZEL3."), "W3(27) = 3"},
    {"W4", QT_TRANSLATE_NOOP("ReferenceTexts", "Vierte Wurzel, wie WURZEL4."), "W4(81) = 3"},
    {"LOG", QT_TRANSLATE_NOOP("ReferenceTexts", "Logarithmus von x zur Basis P; P nach „;“."), "LOG(8;2) = 3"},
    {"CSC", QT_TRANSLATE_NOOP("ReferenceTexts", "Kosekans 1/sin x."), "CSC(PI/2) = 1"},
    {"WP", QT_TRANSLATE_NOOP("ReferenceTexts", "Die P-te Wurzel von x; P nach „;“."), "WP(27;3) = 3"},
    {"F5", QT_TRANSLATE_NOOP("ReferenceTexts", "Benutzerfunktion 5; unbelegt, daher ein Syntaxfehler."), ""},
    {"VORZEICHEN", QT_TRANSLATE_NOOP("ReferenceTexts", "Vorzeichen, wie SGN."), "VORZEICHEN(-3) = -1"},
    {"FRAC", QT_TRANSLATE_NOOP("ReferenceTexts", "Der Nachkommaanteil von x, mit dem Vorzeichen von x."),
     "FRAC(-2,25) = -0,25"},
    {"EXPP", QT_TRANSLATE_NOOP("ReferenceTexts", "P hoch x; P nach „;“. Solange P 0 ist, ein Gleitkommafehler."),
     "EXPP(3;2) = 8"},
    {"GAMMALN", QT_TRANSLATE_NOOP("ReferenceTexts", "Logarithmus der Gammafunktion, ln Γ(x)."), "GAMMALN(10)"},
    {"HEAVISIDE",
     QT_TRANSLATE_NOOP("ReferenceTexts",
                       "Sprung: 0 für x < 0, 1/2 bei 0, 1 für x > 0; als Sprungfunktion gemeldet, ein Feld zählt daher "
                       "als 0."),
     "HEAVISIDE(2)"},
    {"SINW", QT_TRANSLATE_NOOP("ReferenceTexts", "Sinus von x Grad."), "SINW(90) = 1"},
    {"COSW", QT_TRANSLATE_NOOP("ReferenceTexts", "Kosinus von x Grad."), "COSW(180) = -1"},
    {"TANW", QT_TRANSLATE_NOOP("ReferenceTexts", "Tangens von x Grad."), "TANW(45)"},
    {"COTW", QT_TRANSLATE_NOOP("ReferenceTexts", "Kotangens von x Grad."), "COTW(45)"},
    {"ARCTANW", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkustangens, Ergebnis in [0, π)."), "ARCTANW(-1)"},
    {"ARCSINW", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkussinus, Ergebnis in [0, π), für |x| ≤ 1."), "ARCSINW(-0,5)"},
    {"GSUMME", QT_TRANSLATE_NOOP("ReferenceTexts", "Verteilungsfunktion der Standardnormalverteilung."), "GSUMME(1)"},
    {"SN", QT_TRANSLATE_NOOP("ReferenceTexts", "Jacobis elliptische Funktion sn; mit dem Modul Q = 0 gleich sin x."),
     "SN(1)"},
    {"CN", QT_TRANSLATE_NOOP("ReferenceTexts", "Jacobis elliptische Funktion cn; mit Q = 0 gleich cos x."), "CN(1)"},
    {"DN", QT_TRANSLATE_NOOP("ReferenceTexts", "Jacobis elliptische Funktion dn; mit Q = 0 gleich 1."), "DN(1)"},
    {"EULERPHI", QT_TRANSLATE_NOOP("ReferenceTexts", "Eulersche φ-Funktion der nächsten ganzen Zahl, für 1 bis 10000."),
     "EULERPHI(10) = 4"},
    {"AI", QT_TRANSLATE_NOOP("ReferenceTexts", "Airy-Funktion Ai(x)."), "AI(0)"},
    {"BI", QT_TRANSLATE_NOOP("ReferenceTexts", "Airy-Funktion Bi(x)."), "BI(0)"},
    {"ARCCOT", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkuskotangens, Ergebnis in (-π/2, π/2]."), "ARCCOT(1)"},
    {"ARCSEC", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkussekans, für |x| ≥ 1."), "ARCSEC(2)"},
    {"DIGAMMA", QT_TRANSLATE_NOOP("ReferenceTexts", "Digammafunktion ψ(x), die Ableitung von ln Γ(x)."), "DIGAMMA(1)"},
    {"TIME", QT_TRANSLATE_NOOP("ReferenceTexts", "x in den Bereich 0 bis 24 gebracht, wie eine Uhrzeit."),
     "TIME(25) = 1"},
    {"ARCCSC", QT_TRANSLATE_NOOP("ReferenceTexts", "Arkuskosekans, für |x| ≥ 1."), "ARCCSC(2)"},
    {"COTH", QT_TRANSLATE_NOOP("ReferenceTexts", "Hyperbelkotangens 1/tanh x."), "COTH(1)"},
    {"SZ", QT_TRANSLATE_NOOP("ReferenceTexts", "Dreieckswelle der Periode 2π zwischen 0 und π."), "SZ(PI)"},
    {"W5", QT_TRANSLATE_NOOP("ReferenceTexts", "Fünfte Wurzel, auch für negative x."), "W5(32) = 2"},
};

// A text of the tables in the language shown.
QString Translated(const char* german) { return QCoreApplication::translate("ReferenceTexts", german); }

template <std::size_t N>
std::vector<ReferenceEntry> Entries(const Line (&lines)[N]) {
  std::vector<ReferenceEntry> entries;
  for (const Line& line : lines)
    entries.push_back({Translated(line.entry), Translated(line.meaning), Translated(line.example)});
  return entries;
}

const Line* FunctionLine(std::string_view name) {
  const auto line = std::find_if(std::begin(kTermFunctions), std::end(kTermFunctions),
                                 [name](const Line& l) { return name == l.entry; });
  return line == std::end(kTermFunctions) ? nullptr : line;
}

// In the order of the interpreter's table, which is also the order in which
// a shortened name finds its function.
std::vector<ReferenceEntry> TermFunctions() {
  std::vector<ReferenceEntry> entries = {
      {QString::fromUtf8("Name( )"),
       QCoreApplication::translate("ReferenceTexts",
                                   "Jede Funktion braucht ihre Klammer. Ein Name darf abgekürzt werden: es gilt der "
                                   "erste der folgenden Namen, der so beginnt, wenn die Abkürzung nicht schon in "
                                   "einem früheren steht."),
       QCoreApplication::translate("ReferenceTexts", "S(3) wie SQR(3),  GA(5) wie GAMMA(5)")}};
  std::string_view names = term::FunctionNames;
  while (!names.empty()) {
    const std::string_view name = names.substr(0, names.find(' '));
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    const Line* line = FunctionLine(name);
    entries.push_back({QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                       line ? Translated(line->meaning) : QString(), line ? Translated(line->example) : QString()});
  }
  return entries;
}

}  // namespace

QString TermFunctionSentence(std::string_view name) {
  const Line* line = FunctionLine(name);
  return line ? Translated(line->meaning) : QString();
}

std::vector<ReferenceSection> LanguageReference() {
  return {
      {QCoreApplication::translate("ReferenceTexts", "Formeln x, y, z: Werte"), Entries(kFormulaValues)},
      {QCoreApplication::translate("ReferenceTexts", "Formeln: Operatoren, schwächste Bindung zuerst"),
       Entries(kFormulaOperators)},
      {QCoreApplication::translate("ReferenceTexts", "Formeln: Funktionen"), Entries(kFormulaFunctions)},
      {QCoreApplication::translate("ReferenceTexts", "Terme in den Zahlenfeldern: Werte"), Entries(kTermValues)},
      {QCoreApplication::translate("ReferenceTexts", "Terme: Operatoren, schwächste Bindung zuerst"),
       Entries(kTermOperators)},
      {QCoreApplication::translate("ReferenceTexts", "Terme: Funktionen"), TermFunctions()},
      {QCoreApplication::translate("ReferenceTexts", "Terme: Fehler"), Entries(kTermFailures)},
  };
}

}  // namespace morvanta::app
