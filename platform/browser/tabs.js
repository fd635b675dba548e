// The game runs as one copy, as on the desktop: one tab of the browser at a time holds the
// lock `morvane-game` (the Web Locks API) and runs the program, reads the saves and writes them
// back. A tab opened while another holds it starts nothing: it says that the game is open in
// another tab, and offers to bring the player there or to play here instead. Playing here asks
// the other tab (over a BroadcastChannel) to keep its mission in the resume slot, store its
// saves and stop; the lock then passes to this tab, which reads the saves as the other left
// them and starts. A tab closed lets the lock go by itself, and a waiting tab starts then.
// Where the browser has no locks, each tab runs alone, as before.

const kLock = 'morvane-game';
const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('morvane') : null;
const waiting = document.getElementById('elsewhere');
let stopping = null;

// Resolves once this tab may run the game. `stop` is called when another tab takes the game
// over; the lock goes once the promise it answers has settled.
export function ourTurn(stop) {
  const locks = navigator.locks;
  if (!locks) return Promise.resolve();
  return new Promise((resolve) => {
    // Held until another tab takes over: the lock is this promise's.
    const hold = () => new Promise((release) => {
      stopping = () => Promise.resolve(stop()).finally(release);
      resolve();
    });
    locks.request(kLock, { ifAvailable: true }, (lock) => {
      if (lock) return hold();
      waiting.hidden = false;
      document.getElementById('elsewhere-here').focus();
      locks.request(kLock, () => {
        waiting.hidden = true;
        return hold();
      });
      return null;
    });
  });
}

if (channel) {
  channel.addEventListener('message', (e) => {
    if (e.data === 'raise') window.focus();
    if (e.data === 'take-over' && stopping) {
      const stop = stopping;
      stopping = null;
      stop();
    }
  });
}

document.getElementById('elsewhere-there').addEventListener('click', () => {
  if (channel) channel.postMessage('raise');
  document.getElementById('elsewhere-said').hidden = false;
});
document.getElementById('elsewhere-here').addEventListener('click', () => {
  if (channel) channel.postMessage('take-over');
});
