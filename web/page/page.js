// The page around the game: loads the game and its first fonts with a progress bar, mounts the
// save folder on the browser's lasting storage, and turns the finger, the phone's keyboard, the
// back gesture and the clipboard into the events the game reads each frame (TesseraPage is what
// platform/web/WebBackend.cpp calls).
'use strict';

(function () {
  // Event numbers shared with WebBackend.cpp.
  const DOWN = 1, MOVE = 2, UP = 3, KEY = 4, TEXT = 5, COMPOSE = 6;
  const KEY_ESCAPE = 1, KEY_RETURN = 2, KEY_BACKSPACE = 3, KEY_DELETE = 4, KEY_LEFT = 5,
    KEY_RIGHT = 6;
  // What a press does that the page must prepare inside the gesture (app/web/main.cpp).
  const READS_CLIPBOARD = 1, EDITS_TEXT = 2;

  const canvas = document.getElementById('canvas');
  const keyboard = document.getElementById('keyboard');
  const loading = document.getElementById('loading');
  const notice = document.getElementById('notice');
  const stats = { startedAt: performance.now(), firstFrameMs: null, saves: 0, syncErrors: 0,
    fullFontsMs: null, clipboardRefused: 0, downloads: 0, missingGlyphs: [],
    offlineBuild: null, newBuildWaiting: false, oldSavesBrought: 0 };

  // A link to a picture carries it after "#", which never reaches the server. It is taken
  // before anything else and cleaned from the address bar, so that a reload or a bookmark does
  // not import it again; the game asks for it once it runs.
  let openedLink = location.hash.length > 1 ? location.hash.slice(1) : '';
  if (location.hash) history.replaceState(null, '', location.pathname + location.search);
  const linkBase = location.origin + location.pathname;

  // ---- The event queue ----
  // A release may be held back while the clipboard is read; everything after it waits too, so
  // the game sees the events in the order they happened.
  const queue = [];
  let eventText = '';

  function push(type, x, y, text) {
    const e = { type, x: x || 0, y: y || 0, text: text || '', held: false };
    const last = queue[queue.length - 1];
    if (type === MOVE && last && last.type === MOVE && !last.held) {
      last.x = e.x;
      last.y = e.y;
      return last;
    }
    queue.push(e);
    return e;
  }
  function pushKey(code) { push(KEY, code, 0); }

  // ---- The finger ----
  // One finger is the pointer; a second one is ignored until the first lifts.
  let finger = null;
  let pressKind = 0;

  function canvasPoint(e) {
    const r = canvas.getBoundingClientRect();
    return [e.clientX - r.left, e.clientY - r.top];
  }
  function kindAt(x, y) {
    try {
      return Module._tessera_press_kind ? Module._tessera_press_kind(x, y) : 0;
    } catch (err) {
      return 0;
    }
  }

  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (finger !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
    finger = e.pointerId;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) { /* already gone */ }
    const [x, y] = canvasPoint(e);
    pressKind = kindAt(x, y);
    push(DOWN, x, y);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (e.pointerId !== finger) return;
    const [x, y] = canvasPoint(e);
    push(MOVE, x, y);
  });
  function lift(e, cancelled) {
    if (e.pointerId !== finger) return;
    finger = null;
    const [x, y] = canvasPoint(e);
    const up = push(UP, cancelled ? -10000 : x, cancelled ? -10000 : y);
    // These happen inside the player's gesture, as browsers require.
    resumeSound();
    armBack();
    if (!cancelled && (pressKind & EDITS_TEXT)) focusKeyboard();
    if (!cancelled && (pressKind & READS_CLIPBOARD)) readClipboardFor(up);
    pressKind = 0;
  }
  canvas.addEventListener('pointerup', (e) => { e.preventDefault(); lift(e, false); });
  canvas.addEventListener('pointercancel', (e) => lift(e, true));
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  // No page zoom by pinching or double tapping on browsers that ignore the viewport's wish.
  document.addEventListener('gesturestart', (e) => e.preventDefault());
  document.addEventListener('dblclick', (e) => e.preventDefault());

  // ---- Sound ----
  // Browsers start sound only inside a gesture: the first touch wakes SDL's audio.
  function resumeSound() {
    const sdl = Module.SDL2;
    const ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }

  // ---- Back: Escape, or the browser's back gesture ----
  let backArmed = !!(history.state && history.state.tessera);
  function armBack() {
    if (backArmed) return;
    backArmed = true;
    history.pushState({ tessera: true }, '');
  }
  // The back gesture does what the back key does: it closes the topmost panel first, and the
  // page's own paste and copy panel lies above the game. Armed at once, so that a back before
  // the first touch stays in the game where the browser allows it (some browsers pass over a
  // history entry the page made before the player touched it); a reload keeps the entry.
  window.addEventListener('popstate', () => {
    backArmed = false;
    if (!clipPanel.hidden) closePanel(false);
    else pushKey(KEY_ESCAPE);
    armBack();
  });

  // ---- The phone's keyboard ----
  // The hidden field keeps one space in it, so a phone's backspace always has something to
  // delete and reports it; what the player types is passed on and never stays in the field.
  const SENTINEL = ' ';
  let wantText = false;
  let composing = false;

  function resetKeyboardField() {
    keyboard.value = SENTINEL;
    try { keyboard.setSelectionRange(1, 1); } catch (err) { /* not focused */ }
  }
  function focusKeyboard() {
    resetKeyboardField();
    keyboard.focus({ preventScroll: true });
  }
  keyboard.addEventListener('compositionstart', () => { composing = true; });
  keyboard.addEventListener('compositionupdate', (e) => push(COMPOSE, 0, 0, e.data || ''));
  keyboard.addEventListener('compositionend', (e) => {
    composing = false;
    push(COMPOSE, 0, 0, '');
    if (e.data) push(TEXT, 0, 0, e.data);
    setTimeout(resetKeyboardField, 0);
  });
  keyboard.addEventListener('beforeinput', (e) => {
    if (composing || e.isComposing) return;
    switch (e.inputType) {
      case 'insertText':
      case 'insertReplacementText':
        if (e.data) push(TEXT, 0, 0, e.data);
        break;
      case 'insertFromPaste':
      case 'insertFromDrop': {
        const t = (e.dataTransfer && e.dataTransfer.getData('text/plain')) || e.data || '';
        if (t) push(TEXT, 0, 0, t.replace(/[\r\n]+/g, ' '));
        break;
      }
      case 'deleteContentBackward':
      case 'deleteWordBackward':
        pushKey(KEY_BACKSPACE);
        break;
      case 'deleteContentForward':
        pushKey(KEY_DELETE);
        break;
      case 'insertLineBreak':
      case 'insertParagraph':
        pushKey(KEY_RETURN);
        break;
      default:
        return;
    }
    e.preventDefault();
  });
  // Whatever slipped past beforeinput (older phones) is read back from the field.
  keyboard.addEventListener('input', () => {
    if (composing) return;
    const v = keyboard.value;
    if (v.length > 1 && v.startsWith(SENTINEL)) push(TEXT, 0, 0, v.slice(1));
    else if (v.length === 0) pushKey(KEY_BACKSPACE);
    resetKeyboardField();
  });
  keyboard.addEventListener('keydown', (e) => {
    if (e.isComposing || e.keyCode === 229) return;
    const code = { Enter: KEY_RETURN, Escape: KEY_ESCAPE, Backspace: KEY_BACKSPACE,
      Delete: KEY_DELETE, ArrowLeft: KEY_LEFT, ArrowRight: KEY_RIGHT }[e.key];
    if (code) {
      pushKey(code);
      e.preventDefault();
    }
    e.stopPropagation();
  });
  keyboard.addEventListener('blur', () => {
    // The game still edits: the phone closed its keyboard, or the player tapped the page.
    // The next tap on the field opens it again.
    composing = false;
  });
  document.addEventListener('keydown', (e) => {
    if (!clipPanel.hidden) {
      if (e.key === 'Escape') closePanel(false);
      return;
    }
    if (e.target === keyboard) return;
    if (e.key === 'Escape') {
      pushKey(KEY_ESCAPE);
      e.preventDefault();
    } else if (wantText) {
      // A desktop keyboard while the field lost the focus: give it back, and the key follows.
      focusKeyboard();
    }
  });

  // ---- Clipboard ----
  // The game reads and writes a copy kept here. Saving writes it to the browser's clipboard;
  // a press that reads the clipboard (the library's import) refreshes the copy first, and its
  // release reaches the game only when the browser has answered. When the browser refuses, a
  // field appears where the player pastes by hand.
  let clipboard = '';
  const clipPanel = document.getElementById('clip-panel');
  const clipField = document.getElementById('clip-field');
  const clipTitle = document.getElementById('clip-title');
  const clipHint = document.getElementById('clip-hint');
  let clipDone = null;

  function release(e) {
    e.held = false;
  }
  function readClipboardFor(up) {
    up.held = true;
    const api = navigator.clipboard;
    if (!api || !api.readText) {
      askPaste(up);
      return;
    }
    api.readText().then((text) => {
      clipboard = text;
      release(up);
    }, () => {
      stats.clipboardRefused += 1;
      askPaste(up);
    });
  }
  function openPanel(title, hint, value, readOnly, done) {
    clipTitle.textContent = title;
    clipHint.textContent = hint;
    clipField.value = value;
    clipField.readOnly = readOnly;
    clipPanel.hidden = false;
    clipDone = done;
    clipField.focus({ preventScroll: true });
    if (readOnly) clipField.select();
  }
  function closePanel(ok) {
    clipPanel.hidden = true;
    clipField.blur();
    const done = clipDone;
    clipDone = null;
    if (done) done(ok);
  }
  function askPaste(up) {
    openPanel('粘贴密匙', '浏览器没让游戏读剪贴板。长按下面的框，选“粘贴”。', '', false, (ok) => {
      if (ok) clipboard = clipField.value.trim();
      else { up.x = -10000; up.y = -10000; }  // a release off the screen presses nothing
      release(up);
    });
  }
  clipField.addEventListener('paste', () => {
    // A pasted key is all the panel wants: take it at once.
    if (!clipField.readOnly) setTimeout(() => { if (clipField.value.trim()) closePanel(true); }, 0);
  });
  document.getElementById('clip-ok').addEventListener('click', () => closePanel(true));
  document.getElementById('clip-cancel').addEventListener('click', () => closePanel(false));

  function writeClipboard(text) {
    clipboard = text;
    const api = navigator.clipboard;
    const byHand = () => {
      stats.clipboardRefused += 1;
      openPanel('复制密匙', '浏览器没让游戏写剪贴板。长按下面的密匙，选“复制”。', text, true, null);
    };
    if (!api || !api.writeText) { byHand(); return; }
    api.writeText(text).catch(byHand);
    // A picture's link is also offered to the phone's share sheet, where there is one.
    if (navigator.share && text.startsWith(linkBase + '#')) {
      navigator.share({ url: text }).catch(() => {});
    }
  }
  // ---- Downloads ----
  // An exported picture lies in the game's data folder, which a player cannot open in a
  // browser: the file is handed to the browser as a download under its own name.
  let downloadUrl = null;
  function offerDownload(path) {
    let bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (err) {
      console.warn('tessera: no file to download at ' + path, err);
      return false;
    }
    if (downloadUrl) URL.revokeObjectURL(downloadUrl);
    downloadUrl = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
    const link = document.createElement('a');
    link.href = downloadUrl;
    link.download = path.slice(path.lastIndexOf('/') + 1);
    link.hidden = true;
    document.body.appendChild(link);
    link.click();
    link.remove();
    stats.downloads += 1;
    return true;
  }

  // Coming back to the game (after copying a friend's key elsewhere) refreshes the copy, when
  // the browser already allows reading without asking.
  function refreshClipboardQuietly() {
    if (!navigator.permissions || !navigator.clipboard || !navigator.clipboard.readText) return;
    navigator.permissions.query({ name: 'clipboard-read' }).then((p) => {
      if (p.state === 'granted') return navigator.clipboard.readText().then((t) => { clipboard = t; });
      return null;
    }).catch(() => {});
  }
  window.addEventListener('focus', refreshClipboardQuietly);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') refreshClipboardQuietly();
  });

  // ---- Saves ----
  // The save folder lives in the page's memory; every file the game writes there is carried to
  // the browser's local storage before the write reports back to the game (WebBackend's
  // storage hook), so "saved" on the screen means a reload finds it. That storage answers at
  // once, so the game never waits on it; when it refuses (full, or switched off), the file in
  // memory is put back as the storage holds it and the game tells the player the save failed,
  // exactly as on a full disk.
  const SAVES = '/data/';
  const STORE = 'tessera:';  // the storage key of a save file is this and its path
  function carry(path) {
    if (!path.startsWith(SAVES)) return true;
    const key = STORE + path;
    if (leaseLost || (leaseHeld && !stillLeased())) {
      putBack(path, key);
      return false;
    }
    let text = null;
    try {
      text = Module.FS.readFile(path, { encoding: 'utf8' });
    } catch (err) { /* moved away or removed: the stored copy goes too */ }
    try {
      if (text === null) localStorage.removeItem(key);
      else localStorage.setItem(key, text);
      stats.saves += 1;
      return true;
    } catch (err) {
      stats.syncErrors += 1;
      console.warn('tessera: the browser refused to store ' + path, err);
      putBack(path, key);
      return false;
    }
  }
  function putBack(path, key) {
    let stored = null;
    try { stored = localStorage.getItem(key); } catch (err) { /* storage switched off */ }
    try {
      if (stored === null) Module.FS.unlink(path);
      else Module.FS.writeFile(path, stored);
    } catch (err) { /* nothing was there */ }
  }
  function storedSaves() {
    const files = [];
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const key = localStorage.key(i);
        if (key && key.startsWith(STORE + SAVES)) files.push([key.slice(STORE.length), localStorage.getItem(key)]);
      }
    } catch (err) {
      console.warn('tessera: no local storage, saves last only while the page is open', err);
    }
    return files;
  }
  // The names the game shows from its saves: the fields named so in the save files (a key, an
  // outline, a number is never drawn as text).
  const NAME_FIELDS = new Set(['name', 'names', 'lovename']);
  function shownNames(files) {
    const chars = new Set();
    const walk = (value, field) => {
      if (typeof value === 'string') {
        if (NAME_FIELDS.has(field)) for (const ch of value) chars.add(ch);
      } else if (Array.isArray(value)) {
        for (const v of value) walk(v, field);
      } else if (value && typeof value === 'object') {
        for (const [k, v] of Object.entries(value)) walk(v, k);
      }
    };
    for (const [path, text] of files) {
      // Names live in the two records; the library's board files (one per entry and puzzle)
      // hold none and are not read at start.
      if (!/\/(KeysData0|DrawQualityData0)\.json$/.test(path)) continue;
      try { walk(JSON.parse(text), ''); } catch (err) { /* a damaged file: the game sets it aside */ }
    }
    return chars;
  }
  function writeSave(path, text) {
    Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    Module.FS.writeFile(path, text);
  }
  // Earlier builds kept the folder in IndexedDB: a player whose saves are only there gets them
  // carried over once, and the old copy is left alone.
  async function hasOldSaves() {
    try {
      if (!indexedDB.databases) return false;
      return (await indexedDB.databases()).some((d) => d.name === '/data');
    } catch (err) {
      return false;
    }
  }
  // The old build mounted that database at /data, and its name is the folder it was mounted
  // at: it is mounted there once more, its files read out, and the folder given back to the
  // page's memory, where they are written and carried like any save.
  function bringOldSaves(done) {
    const FS = Module.FS;
    FS.mount(FS.filesystems.IDBFS, {}, '/data');
    FS.syncfs(true, (err) => {
      if (err) console.warn('tessera: the old saves could not be read', err);
      const found = [];
      const walk = (dir) => {
        for (const name of FS.readdir(dir)) {
          if (name === '.' || name === '..') continue;
          const from = dir + '/' + name;
          if (FS.isDir(FS.stat(from).mode)) walk(from);
          else found.push([from, FS.readFile(from, { encoding: 'utf8' })]);
        }
      };
      try { walk('/data'); } catch (e) { console.warn('tessera: old saves', e); }
      FS.unmount('/data');
      for (const [path, text] of found) {
        writeSave(path, text);
        carry(path);
      }
      stats.oldSavesBrought = found.length;
      done();
    });
  }
  function mountSaves(stored, oldSaves) {
    const FS = Module.FS;
    FS.mkdirTree('/data');
    for (const [path, text] of stored) writeSave(path, text);
    if (oldSaves) {
      Module.addRunDependency('tessera-old-saves');
      bringOldSaves(() => Module.removeRunDependency('tessera-old-saves'));
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  // ---- One writer ----
  // The first tab takes the browser's lock on the saves and holds it while it is open. A
  // browser without locks gets a lease in local storage instead: the holder renews it every
  // second and gives it up when the tab goes away; a tab that crashed loses it once it runs
  // out, a few seconds later. Two tabs starting together both write their claim and then read
  // it back: the claim written last is the one that stands.
  const LEASE = 'tessera-lease';
  const LEASE_MS = 4000;
  const tabId = Math.random().toString(36).slice(2) + Date.now().toString(36);
  let leaseHeld = false;
  let leaseLost = false;
  function readLease() {
    try {
      const lease = JSON.parse(localStorage.getItem(LEASE) || 'null');
      return lease && typeof lease.tab === 'string' && typeof lease.until === 'number' ? lease : null;
    } catch (err) {
      return null;
    }
  }
  function writeLease() {
    try {
      localStorage.setItem(LEASE, JSON.stringify({ tab: tabId, until: Date.now() + LEASE_MS }));
      return true;
    } catch (err) {
      return false;
    }
  }
  // Whether this tab still holds the lease; one that lost it (asleep in the background past its
  // end while another tab took over) stops writing for good.
  function stillLeased() {
    if (!leaseHeld) return false;
    const lease = readLease();
    if (lease && lease.tab !== tabId && lease.until > Date.now()) {
      leaseHeld = false;
      leaseLost = true;
      window.TesseraPage.openElsewhere = true;
      if (Module._tessera_open_elsewhere) Module._tessera_open_elsewhere();
      return false;
    }
    return true;
  }
  async function takeLease() {
    const lease = readLease();
    if (lease && lease.tab !== tabId && lease.until > Date.now()) return false;
    if (!writeLease()) return true;  // no local storage: nothing a second tab could share
    await new Promise((resolve) => setTimeout(resolve, 150));
    const after = readLease();
    if (!after || after.tab !== tabId) return false;
    leaseHeld = true;
    setInterval(() => { if (stillLeased()) writeLease(); }, 1000);
    window.addEventListener('storage', (e) => { if (e.key === LEASE) stillLeased(); });
    // Given up for good: a tab the browser keeps to show again on "back" comes back read-only.
    window.addEventListener('pagehide', () => {
      const now = readLease();
      if (leaseHeld && now && now.tab === tabId) localStorage.removeItem(LEASE);
      leaseHeld = false;
      leaseLost = true;
      window.TesseraPage.openElsewhere = true;
      if (Module._tessera_open_elsewhere) Module._tessera_open_elsewhere();
    });
    return true;
  }
  // Resolves to whether this tab writes the saves.
  function holdSaves() {
    if (!navigator.locks || !navigator.locks.request) return takeLease();
    return new Promise((resolve) => {
      navigator.locks.request('tessera-saves', { ifAvailable: true }, (lock) => {
        resolve(!!lock);
        return lock ? new Promise(() => {}) : null;
      }).catch(() => resolve(takeLease()));
    });
  }

  // ---- Loading ----
  function setProgress(done, total) {
    const pct = total > 0 ? Math.min(100, Math.floor((done * 100) / total)) : 0;
    document.getElementById('loading-fill').style.width = pct + '%';
    document.getElementById('loading-text').textContent = pct + '%';
    loading.setAttribute('aria-valuenow', String(pct));
  }
  async function fetchBytes(file, onBytes) {
    const r = await fetch(file);
    if (!r.ok) throw new Error(file + ': ' + r.status);
    if (!r.body || !r.body.getReader) {
      const b = new Uint8Array(await r.arrayBuffer());
      onBytes(b.length);
      return b;
    }
    const reader = r.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const out = new Uint8Array(length);
    let at = 0;
    for (const p of parts) { out.set(p, at); at += p.length; }
    return out;
  }
  function failed(what) {
    document.getElementById('loading-text').textContent = '没能载入游戏：' + what;
  }

  // The full faces, as bytes (the loading screen may be counting them).
  function loadFullFonts(files, onBytes) {
    return Promise.all(files.fullFonts.map((f) => fetchBytes(f.file, onBytes)));
  }

  async function fetchFullFonts(files, early) {
    const started = performance.now();
    const fonts = await (early || loadFullFonts(files, () => {}));
    Module.FS.mkdirTree('/fonts-full');
    files.fullFonts.forEach((f, i) => Module.FS.writeFile('/fonts-full/' + f.as, fonts[i]));
    // The first faces that have no full copy (the icons) are shared.
    for (const f of files.firstFonts) {
      if (!files.fullFonts.some((g) => g.as === f.as))
        Module.FS.writeFile('/fonts-full/' + f.as, Module.FS.readFile('/fonts/' + f.as));
    }
    Module._tessera_fonts_arrived();
    stats.fullFontsMs = performance.now() - stats.startedAt;
    console.log('tessera: full fonts in after ' + Math.round(performance.now() - started) + ' ms');
    keepOffline(files);
  }

  // ---- The offline copy (sw.js) ----
  // Registered once the game and all its faces are in, so that it finds every file already in
  // the browser and fetches nothing twice. A build it fetched later waits for the next start.
  function notify(text, seconds) {
    notice.textContent = text;
    notice.className = 'info';
    notice.hidden = false;
    setTimeout(() => { notice.hidden = true; }, seconds * 1000);
  }
  function keepOffline(files) {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').then((reg) => {
      reg.addEventListener('updatefound', () => {
        const next = reg.installing;
        if (!next) return;
        next.addEventListener('statechange', () => {
          if (next.state === 'installed' && navigator.serviceWorker.controller) stats.newBuildWaiting = true;
        });
      });
      return navigator.serviceWorker.ready;
    }).then(() => {
      stats.offlineBuild = files.build;
    }).catch((err) => console.warn('tessera: no offline copy', err));
  }
  // The home-screen manifest and the icons, linked only once the page knows which build it runs.
  // The browser fetches them as soon as they are linked, and a fetch that reaches the build
  // being replaced while it is shutting down wakes it up again: it then stays in charge until it
  // has been idle for a good while (half a minute in Chromium), and the new build cannot take
  // over at this start. So the page asks for nothing from the moment it finds a new build
  // waiting until that build has taken over.
  // (Without an icon linked the browser asks for one of its own choosing, so index.html links an
  // empty one, which this replaces.)
  function linkPageFiles() {
    document.getElementById('icon').remove();
    for (const attributes of [{ rel: 'manifest', href: 'manifest.webmanifest' },
      { rel: 'icon', type: 'image/png', sizes: '192x192', href: 'icon-192.png' },
      { rel: 'apple-touch-icon', href: 'icon-192.png' }]) {
      const link = document.createElement('link');
      for (const [name, value] of Object.entries(attributes)) link.setAttribute(name, value);
      document.head.appendChild(link);
    }
  }

  // A build fetched during an earlier visit takes over now, before the game runs: the page
  // starts again on it and says so.
  async function takeWaitingBuild() {
    if (!('serviceWorker' in navigator) || !navigator.serviceWorker.controller) return false;
    let reg;
    try { reg = await navigator.serviceWorker.getRegistration(); } catch (err) { return false; }
    if (!reg || !reg.waiting) return false;
    const took = await new Promise((resolve) => {
      navigator.serviceWorker.addEventListener('controllerchange', () => resolve(true), { once: true });
      reg.waiting.postMessage('take');
      setTimeout(() => resolve(false), 3000);
    });
    // A new build that did not take over in time is left for a later start: this one runs the
    // build the browser holds rather than reload into a page that may wait on it.
    if (!took) {
      console.warn('tessera: the new build did not take over; it waits for a later start');
      return false;
    }
    try { sessionStorage.setItem('tessera-new-build', '1'); } catch (err) { /* told or not */ }
    location.reload();
    return true;
  }

  async function start() {
    if (await takeWaitingBuild()) return;
    linkPageFiles();
    try {
      if (sessionStorage.getItem('tessera-new-build')) {
        sessionStorage.removeItem('tessera-new-build');
        notify('游戏已更新到新版本', 4);
      }
    } catch (err) { /* no session storage */ }
    let files;
    try {
      files = await (await fetch('files.json')).json();
    } catch (err) {
      failed('files.json');
      return;
    }
    // Every start draws its first screen from the cut faces, which hold every word the game
    // itself shows; the full faces follow once the game runs. Only a player whose stored names
    // (their own, their drawings', their friends') hold a character the cut faces lack waits
    // for the full faces behind the loading screen, and so does the one start that brings the
    // saves over from an earlier build (their names are read only then). WebBackend also holds
    // its first frame back while any letter on it is drawn blank.
    // One tab writes the saves: a second finds them held, runs without saving (the game says
    // so at start and at each save) and leaves the old saves of an earlier build alone.
    window.TesseraPage.openElsewhere = !(await holdSaves());
    const stored = storedSaves();
    const oldSaves = !window.TesseraPage.openElsewhere && stored.length === 0 && await hasOldSaves();
    const firstText = new Set(files.text || '');
    const needsFull = oldSaves || [...shownNames(stored)].some((ch) => !firstText.has(ch));
    let total = files.wasm.size + files.script.size +
      files.firstFonts.reduce((n, f) => n + f.size, 0);
    if (needsFull) total += files.fullFonts.reduce((n, f) => n + f.size, 0);
    let loaded = 0;
    const count = (n) => { loaded += n; setProgress(loaded, total); };
    const fullFonts = needsFull ? loadFullFonts(files, count) : null;
    let wasm, fonts;
    try {
      [wasm, ...fonts] = await Promise.all([
        fetchBytes(files.wasm.file, count),
        ...files.firstFonts.map((f) => fetchBytes(f.file, count)),
        ...(fullFonts ? [fullFonts] : []),
      ]);
      if (fullFonts) fonts.pop();
    } catch (err) {
      failed(String(err.message || err));
      return;
    }

    window.Module = {
      canvas,
      wasmBinary: wasm,
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      onAbort: (what) => failed(String(what)),
      // The full faces are fetched as soon as the game runs: the first screen does not wait
      // for them unless it shows a name that needs them.
      postRun: [() => {
        fetchFullFonts(files, fullFonts).catch((err) => {
          // A name that waited for them shows with gaps rather than never.
          console.warn('tessera: full fonts failed', err);
          window.TesseraPage.firstFrame();
        });
      }],
      preRun: [() => {
        const FS = Module.FS;
        FS.mkdirTree('/fonts');
        files.firstFonts.forEach((f, i) => FS.writeFile('/fonts/' + f.as, fonts[i]));
        mountSaves(stored, oldSaves);
      }],
    };
    window.TesseraPage.files = files;
    const script = document.createElement('script');
    script.src = files.script.file;
    script.onload = () => count(files.script.size);
    script.onerror = () => failed(files.script.file);
    document.body.appendChild(script);
  }

  // ---- What the game calls ----
  window.TesseraPage = {
    stats,
    files: null,
    openElsewhere: false,
    nextEvent() {
      if (queue.length === 0 || queue[0].held) return null;
      const e = queue.shift();
      eventText = e.text;
      return e;
    },
    pendingEvents() { return queue.length; },
    eventText() { return eventText; },
    clipboardText() { return clipboard; },
    setClipboard(text) { writeClipboard(text); },
    // The address links start with, and the link the page was opened with (once).
    linkBase() { return linkBase; },
    takeOpenedLink() { const link = openedLink; openedLink = ''; return link; },
    offerDownload,
    textInput(on) {
      wantText = on;
      if (on) focusKeyboard();
      else if (document.activeElement === keyboard) keyboard.blur();
    },
    firstFrame() {
      if (stats.firstFrameMs !== null) return;
      stats.firstFrameMs = performance.now() - stats.startedAt;
      loading.classList.add('done');
      setTimeout(() => { loading.hidden = true; }, 400);
      console.log('tessera: first frame after ' + Math.round(stats.firstFrameMs) + ' ms');
    },
    carry,
    // A character the cut faces lack was drawn blank (a typed or stored name).
    glyphMissing(codepoint) {
      if (stats.missingGlyphs.length < 64) stats.missingGlyphs.push(codepoint);
    },
    // For the browser tests: the screen's widgets in page coordinates, and a world point there.
    describe() { return takeJson(Module._tessera_describe()); },
    worldToPage(x, y) { return takeJson(Module._tessera_world_to_page(x, y)); },
  };
  function takeJson(ptr) {
    const text = Module.UTF8ToString(ptr);
    Module._free(ptr);
    return JSON.parse(text);
  }

  resetKeyboardField();
  armBack();
  start();
})();
