// The page's own settings, remembered in the browser's storage for the page: `speech` (the
// browser speaks the game's words) and `swap-ab` (the pad's A and B swapped, for the Nintendo
// layout). A query sets one and remembers it: ?speech or ?no-speech, ?swap-ab or ?no-swap-ab.
// Where the storage is refused, a setting lasts for the visit.

const query = new URLSearchParams(location.search);

export function remember(name, on) {
  try {
    localStorage.setItem('morvane-' + name, on ? 'on' : 'off');
  } catch (e) {
    console.warn(`The setting ${name} is not remembered:`, e);
  }
}

export function setting(name) {
  const asked = query.has(name) ? true : query.has('no-' + name) ? false : null;
  if (asked !== null) {
    remember(name, asked);
    return asked;
  }
  try {
    return localStorage.getItem('morvane-' + name) === 'on';
  } catch {
    return false;
  }
}
