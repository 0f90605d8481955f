// The page in German, or in English. The English is the window's: its
// translations (app/translations/morvanta_en.ts), which the page carries as
// JSON from German to English; a text of the page's own that the window has
// not carries its English beside it in data-en. The choice is kept in the
// browser; without one, a browser in English shows English.
const kKept = "morvanta.language";

export function startLanguage(storage, browserLanguage) {
  const kept = storage.getItem(kKept);
  if (kept === "de" || kept === "en") return kept;
  return /^en\b/i.test(browserLanguage ?? "") ? "en" : "de";
}

// A number the core wrote with a decimal point, in the notation of the
// language "de" or "en": a comma in German.
export const numberIn = (language, text) => (language === "en" ? text : text.replace(".", ","));

// translations: German to English. Returns the page's language switch: `tr`
// says a German text in the language shown, with %1, %2 … filled in;
// `number` writes a number the core wrote with a decimal point in the
// language's notation.
export function bindLanguage(page, storage, translations, language, shown) {
  // Every text of the page as written, German, with where it stands.
  const walker = page.createTreeWalker(page.getElementById("controls"), NodeFilter.SHOW_TEXT);
  const texts = [];
  // The lists the core fills are its own; the file formats' are the page's.
  const filled = "select:not(#meshFormat, #pictureFormat), output";
  for (let node = walker.nextNode(); node; node = walker.nextNode())
    if (node.data.trim() !== "" && !node.parentElement.closest(filled)) texts.push({ node, german: node.data });

  const switcher = {
    language,
    tr(german, ...values) {
      const text = switcher.language === "en" ? (translations[german] ?? german) : german;
      return text.replace(/%(\d)/g, (mark, n) => String(values[Number(n) - 1] ?? mark));
    },
    number(text) {
      return numberIn(switcher.language, text);
    },
    choose(chosen) {
      switcher.language = chosen;
      storage.setItem(kKept, chosen);
      apply();
    },
  };
  const english = (german, element) => translations[german.trim()] ?? element.dataset.en ?? german.trim();
  const apply = () => {
    page.documentElement.lang = switcher.language;
    for (const { node, german } of texts) {
      const said = switcher.language === "en" ? english(german, node.parentElement) : german.trim();
      node.data = german.replace(german.trim(), said);
    }
    page.getElementById("language").value = switcher.language;
    shown(switcher);
  };
  page.getElementById("language").addEventListener("change", (event) => switcher.choose(event.target.value));
  apply();
  return switcher;
}
