#include "app/reference_texts.h"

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
    {"u, v", "Die beiden Parameter der Fläche; ihre Bereiche stehen unter „Parameter“.", "u*cos(v)"},
    {"t", "Die Zeit. Eine Formel mit t lässt die Animation laufen (F2, Leertaste).", "sin(u+t)"},
    {"x, y", "In der y- und z-Formel der schon berechnete x-Wert, in der z-Formel auch der y-Wert desselben Punkts.",
     "x*y"},
    {"p, q, r", "Die Konstanten aus den Feldern p, q und r.", "p*cos(u)"},
    {"pi", "Die Kreiszahl π = 3,14159…", "2pi"},
    {"k", "Ein reservierter Name; er ist immer 0.", "u+k"},
    {"Zahlen", "Nur ganze Zahlen von 0 bis 1073741823, ohne Komma und Exponent; Brüche als Quotient.", "3/2*u"},
    {"Leerzeichen", "Leerzeichen zählen nicht, große und kleine Buchstaben gelten gleich (zum Minus siehe dort).",
     "SIN(U) wie sin(u)"},
};

// Weakest binding first.
const Line kFormulaOperators[] = {
    {"+  -", "Addition und Subtraktion, am schwächsten bindend; ein „+“ nach „-“ schließt die Subtraktion ab.",
     "u-v+1 = (u-v)+1"},
    {"*  /", "Multiplikation und Division, stärker als + und -; „/“ wird von links zusammengefasst.",
     "u/v/2 = (u/v)/2"},
    {"- (Vorzeichen)",
     "Minus am Anfang der Formel oder direkt nach „(“; bindet schwächer als ^. Nach einem anderen Operator oder "
     "mit Leerzeichen davor braucht es Klammern.",
     "-u^2 = -(u^2),  u*(-v)"},
    {"^", "Potenz, stärker als * und /; von rechts zusammengefasst.", "2^3^2 = 2^(3^2)"},
    {"Funktion( )", "Eine Funktion nimmt die Klammer direkt hinter ihrem Namen und bindet am stärksten.",
     "sin(u)^2 = (sin(u))^2"},
    {"( )", "Klammern fassen zusammen; eine am Ende offene Klammer gilt als geschlossen.", "(u+v)*2"},
    {"ohne *", "Nach einer Zahl oder einem Namen steht vor Zahl, Name, Funktion oder „(“ ein „*“ von selbst; "
               "nach einer Klammergruppe nicht.",
     "2u,  2pi,  u(v+1),  2sin(u)"},
    {",", "Ein Trennzeichen, kein Dezimalkomma: es gilt, was nach dem letzten Komma steht.", "u,v wie v"},
};

const Line kFormulaFunctions[] = {
    {"sin", "Sinus, im Bogenmaß.", "sin(u)*cos(v)"},
    {"cos", "Kosinus, im Bogenmaß.", "cos(2v)"},
    {"tan", "Tangens, im Bogenmaß.", "tan(u/2)"},
    {"arctan", "Arkustangens, Ergebnis im Bogenmaß.", "arctan(u)"},
    {"sinh", "Hyperbelsinus.", "sinh(u)"},
    {"cosh", "Hyperbelkosinus.", "cosh(v)"},
    {"exp", "e hoch x.", "exp(-u^2)"},
    {"ln", "Natürlicher Logarithmus.", "ln(1+u^2)"},
    {"sqrt", "Quadratwurzel des Betrags.", "sqrt(u)"},
    {"abs", "Betrag.", "abs(u)"},
};

const Line kTermValues[] = {
    {"Zahlen", "Mit Komma oder Punkt, ohne Exponent.", "4,8 wie 4.8"},
    {"PI", "Die Kreiszahl π = 3,14159…", "2*pi"},
    {"PHI", "Der goldene Schnitt (√5 + 1)/2 = 1,618…", "phi"},
    {"É", "Die eulersche Zahl e = 2,718…", "2*É"},
    {"K0 … K6", "Konstanten: K0 = √(2π), K1 = 1/π, K2 = π², K3 = √π, K4 = 1/e, K5 = e², K6 = √e.", "K2/4"},
    {"X", "Die Variable X; in den Feldern immer 1.", "X+1"},
    {"P", "Der Wert, den „;“ zuletzt übergeben hat; zu Beginn 0.", "LOG(8;2)"},
    {"Q, R", "Variablen, die immer 0 sind.", ""},
    {"Leerzeichen", "Leerzeichen zählen nicht, kleine Buchstaben gelten als große.", "Sqrt(2)"},
};

// Three levels, weakest first; within a level from the left, ^ included.
const Line kTermOperators[] = {
    {"+  -", "Addition und Subtraktion (Stufe 1, am schwächsten).", "2+3*4 = 14"},
    {"#", "Geometrisches Mittel √(a·b) (Stufe 1).", "2#8 = 4"},
    {"&", "Arithmetisches Mittel (a + b)/2 (Stufe 1).", "2&4 = 3"},
    {";", "Ergibt a und legt b in P ab; so erhält eine Funktion ihr zweites Argument (Stufe 1).", "LOG(8;2) = 3"},
    {"<  >", "Das kleinere und das größere von a und b (Stufe 1).", "3<5 = 3"},
    {"*  ·  /", "Multiplikation und Division (Stufe 2).", "8/4/2 = 1"},
    {"%", "Rest der Division der gerundeten Zahlen, mit dem Vorzeichen von a (Stufe 2).", "7%3 = 1"},
    {"~", "Binomialkoeffizient a über b (Stufe 2).", "5~2 = 10"},
    {"^", "Potenz (Stufe 3); auch ^ wird von links zusammengefasst.", "2^3^2 = 64"},
    {"\\", "Wurzel: a hoch 1/b (Stufe 3).", "27\\3 = 3"},
    {"- (Vorzeichen)", "Gilt nur für den folgenden Wert und bindet stärker als ^; am Anfang des Terms für alles.",
     "3*-2^2 = 12,  -2^2 = -4"},
    {"( )  [ ]  | |", "Klammern; [x] rundet ab, |x| ist der Betrag. Jede schließende Klammer schließt jede Art, "
                      "eine fehlende am Ende wird ergänzt.",
     "[2,7] = 2,  |-3| = 3"},
    {"ohne *", "Zwischen zwei Werten muss ein Operator stehen: 2X ist ein Syntaxfehler.", "2*X"},
};

const Line kTermFailures[] = {
    {"Syntaxfehler", "Der Text ist nicht lesbar: leer, ein unbekanntes Zeichen oder ein unbekannter Name. Das Feld "
                     "zählt als 0.",
     "2X"},
    {"Definitionsbereich", "Eine Rechnung ist für ihre Werte nicht erklärt, etwa Division durch 0. Das Feld zählt "
                           "als 0.",
     "1/0,  LN(0)"},
    {"Sprungfunktion", "INT oder HEAVISIDE kommt vor. Das Feld zählt als 0.", "INT(2,5)"},
    {"zu groß", "Ein Wert übersteigt 10^10 oder ein Argument liegt außerhalb des Berechenbaren. Das Feld zählt als 0.",
     "10^11"},
    {"Gleitkommafehler", "Eine Rechnung ohne Schutz läuft über; das Lesen der Einstellungen bricht ab, und nichts "
                         "wird gezeichnet.",
     "EXPP(2)"},
};

// One sentence for each of the term interpreter's function names.
const Line kTermFunctions[] = {
    {"SQR", "Quadrat x².", "SQR(3) = 9"},
    {"SQRT", "Quadratwurzel √x; für x < 0 ein Fehler.", "SQRT(2)"},
    {"EXP", "e hoch x, x auf -100 … 100 begrenzt.", "EXP(1)"},
    {"LN", "Natürlicher Logarithmus, für x > 0.", "LN(10)"},
    {"ABS", "Betrag |x|.", "ABS(-2)"},
    {"SI", "Integralsinus Si(x), für 0 < x < 50.", "SI(1)"},
    {"SIN", "Sinus von x im Bogenmaß.", "SIN(PI/2) = 1"},
    {"COS", "Kosinus von x im Bogenmaß.", "COS(PI) = -1"},
    {"TAN", "Tangens von x im Bogenmaß.", "TAN(PI/4)"},
    {"ARCCOS", "Arkuskosinus, Ergebnis in [0, π], für |x| ≤ 1.", "ARCCOS(0)"},
    {"LG", "Logarithmus zur Basis 10, für x > 0.", "LG(1000)"},
    {"ARCTAN", "Arkustangens, Ergebnis im Bogenmaß.", "4*ARCTAN(1)"},
    {"SINH", "Hyperbelsinus; ab |x| ≥ 50 gilt 10^10.", "SINH(1)"},
    {"COSH", "Hyperbelkosinus; ab |x| ≥ 50 ein Fehler.", "COSH(1)"},
    {"TANH", "Hyperbeltangens; ab |x| ≥ 50 ein Fehler.", "TANH(1)"},
    {"INT", "Die größte ganze Zahl bis x (INT(-2) = -3); als Sprungfunktion gemeldet, ein Feld zählt daher als 0.",
     "INT(2,7)"},
    {"SGN", "Vorzeichen -1, 0 oder 1; ein Fehler davor wird vergessen.", "SGN(-3) = -1"},
    {"F1", "Benutzerfunktion 1; unbelegt, daher ein Syntaxfehler.", ""},
    {"F2", "Benutzerfunktion 2; unbelegt, daher ein Syntaxfehler.", ""},
    {"F3", "Benutzerfunktion 3; unbelegt, daher ein Syntaxfehler.", ""},
    {"F4", "Benutzerfunktion 4; unbelegt, daher ein Syntaxfehler.", ""},
    {"COT", "Kotangens cos x / sin x.", "COT(PI/4)"},
    {"LD", "Logarithmus zur Basis 2, für x > 0.", "LD(8)"},
    {"ARCSIN", "Arkussinus, Ergebnis in [-π/2, π/2], für |x| ≤ 1.", "ARCSIN(1)"},
    {"ARSINH", "Areasinus hyperbolicus.", "ARSINH(1)"},
    {"ARCOSH", "Areakosinus hyperbolicus, für x ≥ 1.", "ARCOSH(2)"},
    {"ARTANH", "Areatangens hyperbolicus, für |x| < 1.", "ARTANH(0,5)"},
    {"SEC", "Sekans 1/cos x.", "SEC(0) = 1"},
    {"GAMMA", "Gammafunktion Γ(x), Γ(n + 1) = n!; nicht für 0, negative ganze Zahlen und x > 43.", "GAMMA(5) = 24"},
    {"GAUSS", "Dichte der Standardnormalverteilung.", "GAUSS(0)"},
    {"MCARLO", "Zufallszahl: für 0 aus [0, 1), sonst eine ganze Zahl von 0 bis x - 1.", "MCARLO(6)"},
    {"CI", "Integralkosinus Ci(x), für 0 < x < 50.", "CI(1)"},
    {"EI", "Exponentialintegral Ei(x), für 0 < x < 40.", "EI(1)"},
    {"BETA", "Betafunktion B(x, P); P nach „;“.", "BETA(2;3)"},
    {"BESSJ0", "Besselfunktion J0(x).", "BESSJ0(1)"},
    {"BESSJ1", "Besselfunktion J1(x).", "BESSJ1(1)"},
    {"WURZEL", "Quadratwurzel, wie SQRT.", "WURZEL(9) = 3"},
    {"WURZEL3", "Kubikwurzel, auch für negative x.", "WURZEL3(-8) = -2"},
    {"EHOCH", "e hoch x, wie EXP.", "EHOCH(2)"},
    {"WURZEL4", "Vierte Wurzel, für x ≥ 0.", "WURZEL4(16) = 2"},
    {"W3", "Kubikwurzel, wie WURZEL3.", "W3(27) = 3"},
    {"W4", "Vierte Wurzel, wie WURZEL4.", "W4(81) = 3"},
    {"LOG", "Logarithmus von x zur Basis P; P nach „;“.", "LOG(8;2) = 3"},
    {"CSC", "Kosekans 1/sin x.", "CSC(PI/2) = 1"},
    {"WP", "Die P-te Wurzel von x; P nach „;“.", "WP(27;3) = 3"},
    {"F5", "Benutzerfunktion 5; unbelegt, daher ein Syntaxfehler.", ""},
    {"VORZEICHEN", "Vorzeichen, wie SGN.", "VORZEICHEN(-3) = -1"},
    {"FRAC", "Der Nachkommaanteil von x, mit dem Vorzeichen von x.", "FRAC(-2,25) = -0,25"},
    {"EXPP", "P hoch x; P nach „;“. Solange P 0 ist, ein Gleitkommafehler.", "EXPP(3;2) = 8"},
    {"GAMMALN", "Logarithmus der Gammafunktion, ln Γ(x).", "GAMMALN(10)"},
    {"HEAVISIDE", "Sprung: 0 für x < 0, 1/2 bei 0, 1 für x > 0; als Sprungfunktion gemeldet, ein Feld zählt daher "
                  "als 0.",
     "HEAVISIDE(2)"},
    {"SINW", "Sinus von x Grad.", "SINW(90) = 1"},
    {"COSW", "Kosinus von x Grad.", "COSW(180) = -1"},
    {"TANW", "Tangens von x Grad.", "TANW(45)"},
    {"COTW", "Kotangens von x Grad.", "COTW(45)"},
    {"ARCTANW", "Arkustangens, Ergebnis in [0, π).", "ARCTANW(-1)"},
    {"ARCSINW", "Arkussinus, Ergebnis in [0, π), für |x| ≤ 1.", "ARCSINW(-0,5)"},
    {"GSUMME", "Verteilungsfunktion der Standardnormalverteilung.", "GSUMME(1)"},
    {"SN", "Jacobis elliptische Funktion sn; mit dem Modul Q = 0 gleich sin x.", "SN(1)"},
    {"CN", "Jacobis elliptische Funktion cn; mit Q = 0 gleich cos x.", "CN(1)"},
    {"DN", "Jacobis elliptische Funktion dn; mit Q = 0 gleich 1.", "DN(1)"},
    {"EULERPHI", "Eulersche φ-Funktion der nächsten ganzen Zahl, für 1 bis 10000.", "EULERPHI(10) = 4"},
    {"AI", "Airy-Funktion Ai(x).", "AI(0)"},
    {"BI", "Airy-Funktion Bi(x).", "BI(0)"},
    {"ARCCOT", "Arkuskotangens, Ergebnis in (-π/2, π/2].", "ARCCOT(1)"},
    {"ARCSEC", "Arkussekans, für |x| ≥ 1.", "ARCSEC(2)"},
    {"DIGAMMA", "Digammafunktion ψ(x), die Ableitung von ln Γ(x).", "DIGAMMA(1)"},
    {"TIME", "x in den Bereich 0 bis 24 gebracht, wie eine Uhrzeit.", "TIME(25) = 1"},
    {"ARCCSC", "Arkuskosekans, für |x| ≥ 1.", "ARCCSC(2)"},
    {"COTH", "Hyperbelkotangens 1/tanh x.", "COTH(1)"},
    {"SZ", "Dreieckswelle der Periode 2π zwischen 0 und π.", "SZ(PI)"},
    {"W5", "Fünfte Wurzel, auch für negative x.", "W5(32) = 2"},
};

template <std::size_t N>
std::vector<ReferenceEntry> Entries(const Line (&lines)[N]) {
  std::vector<ReferenceEntry> entries;
  for (const Line& line : lines)
    entries.push_back({QString::fromUtf8(line.entry), QString::fromUtf8(line.meaning), QString::fromUtf8(line.example)});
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
       QString::fromUtf8("Jede Funktion braucht ihre Klammer. Ein Name darf abgekürzt werden: es gilt der erste der "
                         "folgenden Namen, der so beginnt, wenn die Abkürzung nicht schon in einem früheren steht."),
       QString::fromUtf8("S(3) wie SQR(3),  GA(5) wie GAMMA(5)")}};
  std::string_view names = term::FunctionNames;
  while (!names.empty()) {
    const std::string_view name = names.substr(0, names.find(' '));
    names.remove_prefix(std::min(names.size(), name.size() + 1));
    const Line* line = FunctionLine(name);
    entries.push_back({QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                       QString::fromUtf8(line ? line->meaning : ""), QString::fromUtf8(line ? line->example : "")});
  }
  return entries;
}

}  // namespace

QString TermFunctionSentence(std::string_view name) {
  const Line* line = FunctionLine(name);
  return line ? QString::fromUtf8(line->meaning) : QString();
}

std::vector<ReferenceSection> LanguageReference() {
  return {
      {QString::fromUtf8("Formeln x, y, z: Werte"), Entries(kFormulaValues)},
      {QString::fromUtf8("Formeln: Operatoren, schwächste Bindung zuerst"), Entries(kFormulaOperators)},
      {QString::fromUtf8("Formeln: Funktionen"), Entries(kFormulaFunctions)},
      {QString::fromUtf8("Terme in den Zahlenfeldern: Werte"), Entries(kTermValues)},
      {QString::fromUtf8("Terme: Operatoren, schwächste Bindung zuerst"), Entries(kTermOperators)},
      {QString::fromUtf8("Terme: Funktionen"), TermFunctions()},
      {QString::fromUtf8("Terme: Fehler"), Entries(kTermFailures)},
  };
}

}  // namespace morvanta::app
