// Share links: the address's fragment names what to show, as in
// morvanta.html#example=43&step=5 (example 43 at time step 5, standing still).
export function readLink(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ""));
  const whole = (name) => (/^\d+$/.test(fields.get(name) ?? "") ? Number(fields.get(name)) : null);
  return { example: whole("example"), step: whole("step") };
}
