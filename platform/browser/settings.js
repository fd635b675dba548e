// The page's own settings, remembered in the browser's storage for the page: `speech` (the
// browser speaks the game's words), `swap-ab` (the pad's A and B swapped, for the Nintendo
// layout), both on or off, and `scaling` (how the picture fills the window: auto, whole or
// fit). A query sets one and remembers it: ?speech or ?no-speech, ?swap-ab or ?no-swap-ab,
// ?scaling=fit. Where the storage is refused, a setting lasts for the visit.

const query = new URLSearchParams(location.search);

function store(name, value) {
  try {
    localStorage.setItem('morvane-' + name, value);
  } catch (e) {
    console.warn(`The setting ${name} is not remembered:`, e);
  }
}

export function remember(name, on) {
  store(name, on ? 'on' : 'off');
}

// An on/off setting.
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

// A setting of one of `values`, the first of which is the default.
export function choice(name, values) {
  const asked = query.get(name);
  if (values.includes(asked)) {
    store(name, asked);
    return asked;
  }
  let kept = null;
  try {
    kept = localStorage.getItem('morvane-' + name);
  } catch {
    // not remembered: the default
  }
  return values.includes(kept) ? kept : values[0];
}
