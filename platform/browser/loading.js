// What the program needs before it starts (its code, game.wasm, and its data package,
// data.data) is fetched here rather than by the program's own loader, so that the page can show
// how much of it has arrived: bytes received of the whole (the build writes the whole into the
// page's progress bar), in the picture's place, until the program runs.

const bar = document.getElementById('loading');
const whole = Number(bar.max) || 0;
let received = 0;

// A page the service worker answers (a return visit) has the files from its cache at once:
// nothing to count, and nothing the counting would cost.
export const fromCache = Boolean(navigator.serviceWorker && navigator.serviceWorker.controller);

// `response`'s body, counted as it arrives.
function counted(response) {
  if (!response.ok) throw new Error(`${response.url}: ${response.status}`);
  if (fromCache) return response;
  const counter = new TransformStream({
    transform(chunk, controller) {
      received += chunk.byteLength;
      if (whole) bar.value = Math.min(received, whole);
      controller.enqueue(chunk);
    },
  });
  const type = response.headers.get('Content-Type') || '';
  return new Response(response.body.pipeThrough(counter), { headers: { 'Content-Type': type } });
}

// The program's code compiled, as it arrives where the host sends it as wasm.
export function fetchProgram(name) {
  return fetch(name).then(counted).then((response) =>
    response.headers.get('Content-Type') === 'application/wasm' && WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
}

// The bytes of the data package.
export function fetchData(name) {
  return fetch(name).then(counted).then((response) => response.arrayBuffer());
}
