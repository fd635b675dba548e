// The player's settings, which the program keeps in the browser's storage for the page
// (morvane-KEY) through its calls (loadSetting, saveSetting). The page's address may give one,
// which is kept then: ?speech or ?no-speech, ?volume=50, ?scaling=fit. Where the storage is
// refused, a setting lasts for the visit. Earlier visits kept the switches as on and off. The
// page itself reads one of them, the scaling mode, and lays the picture out anew when the
// program keeps a new one.

const query = new URLSearchParams(location.search);
// What each setting of the page's own was last kept as, for this visit.
const kept = new Map();
// Those the page follows, by key: called with the new value once kept.
const followers = new Map();

export function loadSetting(key) {
  if (kept.has(key)) return kept.get(key);
  const asked = query.has(key) ? query.get(key) || '1' : query.has('no-' + key) ? '0' : null;
  if (asked !== null) {
    saveSetting(key, asked);
    return asked;
  }
  let stored = null;
  try {
    stored = localStorage.getItem('morvane-' + key);
  } catch {
    // not kept: the default
  }
  return stored === 'on' ? '1' : stored === 'off' ? '0' : stored;
}

export function saveSetting(key, value) {
  kept.set(key, value);
  const follow = followers.get(key);
  if (follow) follow(value);
  try {
    localStorage.setItem('morvane-' + key, value);
    return true;
  } catch (e) {
    console.warn(`The setting ${key} is not remembered:`, e);
    return false;
  }
}

// Calls `follow` with the setting's value whenever the program keeps a new one.
export function followSetting(key, follow) {
  followers.set(key, follow);
}
