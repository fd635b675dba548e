// How far loading has come, shown in the picture's place: the bytes of the program (game.wasm)
// and of its data package (data.data) received so far, of the whole. Both are counted as the
// browser hands them over, unpacked; the build writes their whole in the bar's max.
import { program } from './program.js';

const bar = document.getElementById('loading');
const statusLine = document.getElementById('status');
const received = new Map();

function tell(file, bytes) {
  received.set(file, bytes);
  let sum = 0;
  for (const b of received.values()) sum += b;
  bar.value = Math.min(sum, bar.max);
}

// The runtime's hook for fetching and compiling the program: compiled as it downloads, as the
// runtime's own fetch does, with its bytes counted on the way.
export function instantiateWasm(imports, receive) {
  fetch(new URL('game.wasm', import.meta.url), { credentials: 'same-origin' })
    .then((response) => {
      if (!response.ok) throw new Error(`game.wasm: ${response.status} ${response.statusText}`);
      let bytes = 0;
      const counted = response.body.pipeThrough(new TransformStream({
        transform(chunk, out) {
          bytes += chunk.byteLength;
          tell('game.wasm', bytes);
          out.enqueue(chunk);
        },
      }));
      const wasm = new Response(counted, { headers: { 'Content-Type': 'application/wasm' } });
      return WebAssembly.instantiateStreaming(wasm, imports);
    })
    .then((result) => receive(result.instance), (e) => {
      console.error('The program could not be loaded:', e);
      statusLine.textContent = `The game could not be loaded: ${e.message || e}.`;
    });
  return {};
}

// The data package's loader tells of its download through the runtime's status hook.
export function setStatus() {
  for (const [file, { loaded }] of Object.entries(program.dataFileDownloads || {})) tell(file, loaded);
}
