// The mark under a formula that did not compile, from the character where
// the trouble starts to the end of the text, as the window colours it red
// from there. The compiler counts the position in code points from 1; a
// position past the end marks the place after the last character.
const kMarkedFormulas = ["e1", "e2", "e3"];
const kEndMark = 6;  // pixels under the place after the text

function textWidth(input, text) {
  const measure = input.ownerDocument.createElement("canvas").getContext("2d");
  const style = getComputedStyle(input);
  measure.font = `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
  return measure.measureText(text).width;
}

function place(input, mark) {
  const position = Number(input.dataset.position);
  const characters = Array.from(input.value);
  const style = getComputedStyle(input);
  const start = parseFloat(style.paddingLeft) + parseFloat(style.borderLeftWidth) - input.scrollLeft;
  const before = textWidth(input, characters.slice(0, position - 1).join(""));
  const marked = position <= characters.length ? textWidth(input, characters.slice(position - 1).join("")) : kEndMark;
  mark.style.left = `${start + before}px`;
  mark.style.width = `${marked}px`;
}

export function showFormulaMarks(page, outcome) {
  kMarkedFormulas.forEach((id, k) => {
    const input = page.getElementById(id);
    const mark = input.nextElementSibling;
    mark.classList.toggle("shown", outcome.formula === k);
    if (outcome.formula !== k) return;
    mark.dataset.from = String(Array.from(input.value).slice(0, outcome.position - 1).join("").length);
    place(input, mark);
    input.onscroll = () => place(input, mark);
  });
}
