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
  const stats = { startedAt: performance.now(), firstFrameMs: null, saves: 0, syncErrors: 0,
    fullFontsMs: null, clipboardRefused: 0, downloads: 0 };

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
  let backArmed = false;
  function armBack() {
    if (backArmed) return;
    backArmed = true;
    history.pushState({ tessera: true }, '');
  }
  window.addEventListener('popstate', () => {
    backArmed = false;
    pushKey(KEY_ESCAPE);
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
    if (e.target === keyboard || !clipPanel.hidden) return;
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
    else persist();
  });

  // ---- Saves ----
  // The save folder lives in memory and is carried to IndexedDB after every save (the game
  // writes a temporary file and renames it first, so the stored copy is always whole). One
  // carry at a time; a save during a carry is carried right after it.
  let syncing = false;
  let syncAgain = false;
  const notice = document.getElementById('notice');
  function persist() {
    // A tab opened while another holds the saves carries nothing back: its copy is older.
    if (!Module.FS || window.TesseraPage.openElsewhere) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    Module.FS.syncfs(false, (err) => {
      syncing = false;
      if (err) {
        stats.syncErrors += 1;
        notice.textContent = '存档没能写进浏览器的存储，关掉页面会丢失最近的改动';
        notice.hidden = false;
      } else {
        stats.saves += 1;
        notice.hidden = true;
      }
      if (syncAgain) { syncAgain = false; persist(); }
    });
    if (navigator.storage && navigator.storage.persist && !persist.asked) {
      persist.asked = true;
      navigator.storage.persist().catch(() => {});
    }
  }
  window.addEventListener('pagehide', persist);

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
  }

  async function hasSaves() {
    try {
      if (!indexedDB.databases) return false;
      return (await indexedDB.databases()).some((d) => d.name === '/data');
    } catch (err) {
      return false;
    }
  }

  async function start() {
    let files;
    try {
      files = await (await fetch('files.json')).json();
    } catch (err) {
      failed('files.json');
      return;
    }
    // A player who has saved before has names to show at once (their own, their friends'):
    // the full faces come before the first screen for them. A first visit starts on the cut
    // faces and gets the full ones right after.
    const returning = await hasSaves();
    let total = files.wasm.size + files.script.size +
      files.firstFonts.reduce((n, f) => n + f.size, 0);
    if (returning) total += files.fullFonts.reduce((n, f) => n + f.size, 0);
    let loaded = 0;
    const count = (n) => { loaded += n; setProgress(loaded, total); };
    const fullFonts = returning ? loadFullFonts(files, count) : null;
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
        fetchFullFonts(files, fullFonts).catch((err) => console.warn('tessera: full fonts failed', err));
      }],
      preRun: [() => {
        const FS = Module.FS;
        FS.mkdirTree('/fonts');
        files.firstFonts.forEach((f, i) => FS.writeFile('/fonts/' + f.as, fonts[i]));
        FS.mkdirTree('/data');
        FS.mount(FS.filesystems.IDBFS, {}, '/data');
        Module.addRunDependency('tessera-saves');
        FS.syncfs(true, (err) => {
          if (err) console.warn('tessera: saves could not be read back', err);
          Module.removeRunDependency('tessera-saves');
        });
        // One tab writes the saves: the first takes the lock and holds it while it is open; a
        // second tab finds it taken and runs without saving (the game says so).
        if (navigator.locks) {
          Module.addRunDependency('tessera-lock');
          navigator.locks.request('tessera-saves', { ifAvailable: true }, (lock) => {
            window.TesseraPage.openElsewhere = !lock;
            Module.removeRunDependency('tessera-lock');
            return lock ? new Promise(() => {}) : null;
          });
        }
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
      stats.firstFrameMs = performance.now() - stats.startedAt;
      loading.classList.add('done');
      setTimeout(() => { loading.hidden = true; }, 400);
      console.log('tessera: first frame after ' + Math.round(stats.firstFrameMs) + ' ms');
    },
    persist,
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
  start();
})();
