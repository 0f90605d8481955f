// The core compiled to WebAssembly: its loader sits inlined before the page's
// modules, with the wasm inside it, as createMorvanta.
export async function loadCore() {
  return globalThis.createMorvanta();
}
