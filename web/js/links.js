// Share links: the address's fragment names what to show, as in
// morvanta.html#example=43&step=5 (example 43 at time step 5, standing still)
// or #surface=… (a surface file's UTF-8 text in base64url, with its view
// options and time step).
export function readLink(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ""));
  const whole = (name) => (/^\d+$/.test(fields.get(name) ?? "") ? Number(fields.get(name)) : null);
  return { example: whole("example"), step: whole("step"), surface: fields.get("surface") };
}

// The link of a surface file's text; a surface that runs in time stands
// still at `step` when opened, so the link shows the picture it was made from.
export function surfaceLink(address, text, step) {
  const page = address.replace(/#.*$/, "");
  return `${page}#surface=${base64url(new TextEncoder().encode(text))}${step === null ? "" : `&step=${step}`}`;
}

// The text of a #surface= field, or null when it is no base64url of UTF-8.
export function surfaceOfLink(field) {
  if (!/^[A-Za-z0-9_-]*$/.test(field) || field.length % 4 === 1) return null;
  const binary = atob(field.replace(/-/g, "+").replace(/_/g, "/"));
  try {
    return new TextDecoder("utf-8", { fatal: true }).decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
  } catch {
    return null;
  }
}

// Without padding: a link's "=" would need escaping in some mail programs.
function base64url(bytes) {
  let binary = "";
  for (const byte of bytes) binary += String.fromCharCode(byte);
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}
