// The game in a phone's browser, played by a finger: first start with a name typed through an
// input method, a drawing made with taps and a drag and saved, its key read from the browser's
// clipboard and checked with tessera-keys, the drawing found again after a reload, a friend's
// key imported (through the clipboard, and through the paste field when reading is refused),
// and both puzzles opened. Screenshots of each step go to build/web-tests/.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { openBrowser, Phone, ROOT, SITE, SHOTS } = require('./phone.js');

const KEYS_TOOL = process.env.TESSERA_KEYS_TOOL || path.join(ROOT, 'build', 'ci', 'tessera-keys');

function keysTool(command, line) {
  return execFileSync(KEYS_TOOL, [command], { input: line + '\n', encoding: 'utf8' }).trim();
}

// A friend's picture: a small fish in colours 1 and 4 of palette 1.
function friendKey(name) {
  const map = Array.from({ length: 16 }, () => Array(16).fill(-1));
  for (let x = 4; x <= 10; x++) for (let y = 6; y <= 9; y++) map[x][y] = 1;
  for (const [x, y] of [[11, 7], [11, 8], [12, 6], [12, 9]]) map[x][y] = 4;
  return keysTool('encode', JSON.stringify({ palette: 1, name, map, dataIndex: 0 }));
}

let browser;
let site;
let phone;
const report = {};

test.before(async () => {
  ({ browser, site } = await openBrowser());
  phone = await Phone.open(browser, site.url);
});

test.after(async () => {
  if (phone) {
    fs.writeFileSync(path.join(SHOTS, 'console.log'), phone.logs.join('\n') + '\n');
    await phone.close();
  }
  if (browser) await browser.close();
  if (site) site.server.close();
  fs.writeFileSync(path.join(SHOTS, 'report.json'), JSON.stringify(report, null, 1) + '\n');
});

test('the page loads small and shows its first frame', async () => {
  const files = JSON.parse(fs.readFileSync(path.join(SITE, 'files.json'), 'utf8'));
  const first = [files.wasm, files.script, ...files.firstFonts].map((f) => f.file);
  const all = [...first, ...files.fullFonts.map((f) => f.file), 'index.html', 'page.js', 'page.css'];
  const sizes = (list) => {
    let raw = 0, gz = 0;
    for (const f of list) {
      const b = fs.readFileSync(path.join(SITE, f));
      raw += b.length;
      gz += zlib.gzipSync(b, { level: 9 }).length;
    }
    return { raw, gzip: gz };
  };
  report.firstDownload = sizes([...first, 'index.html', 'page.js', 'page.css']);
  report.wholeDownload = sizes(all);
  // Each large file has its compressed copies beside it, each a faithful copy.
  for (const f of [files.wasm.file, files.script.file, ...files.firstFonts.map((x) => x.file),
    ...files.fullFonts.map((x) => x.file)]) {
    const raw = fs.readFileSync(path.join(SITE, f));
    assert.ok(zlib.gunzipSync(fs.readFileSync(path.join(SITE, f + '.gz'))).equals(raw), f + '.gz');
    assert.ok(zlib.brotliDecompressSync(fs.readFileSync(path.join(SITE, f + '.br'))).equals(raw), f + '.br');
  }
  const onDisk = (list, suffix) => list.reduce((n, f) => {
    const p = path.join(SITE, f + suffix);
    return n + fs.statSync(fs.existsSync(p) ? p : path.join(SITE, f)).size;
  }, 0);
  const firstList = [...first, 'index.html', 'page.js', 'page.css'];
  report.firstDownloadFiles = { raw: onDisk(firstList, ''), gz: onDisk(firstList, '.gz'), br: onDisk(firstList, '.br') };
  const before = site.stats.bytes;
  // What must arrive before the first frame stays small; the full faces follow it.
  // (A sanitizer build of the page, for hunting memory faults, sets TESSERA_WEB_ANY_SIZE.)
  if (!process.env.TESSERA_WEB_ANY_SIZE) assert.ok(report.firstDownload.gzip < 3 * 1024 * 1024, JSON.stringify(report.firstDownload));

  report.firstFrameMs = await phone.start();
  report.bytesSentWhileStarting = site.stats.bytes - before;
  await phone.page.waitForFunction(() => TesseraPage.stats.fullFontsMs !== null);
  report.firstStartFullFontsMs = await phone.page.evaluate(() => TesseraPage.stats.fullFontsMs);
  await phone.shot('01-loading-done');
  const page = phone.page;
  // The canvas fills the phone's screen at the device's pixel ratio, and the page never scrolls.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight,
      scrollH: document.documentElement.scrollHeight, innerH: innerHeight };
  });
  assert.equal(canvas.cssW, 390);
  assert.equal(canvas.cssH, 844);
  assert.equal(canvas.w, 780);
  assert.equal(canvas.h, 1688);
  assert.ok(canvas.scrollH <= canvas.innerH);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
});

test('first start: the name is typed on the phone keyboard through an input method', async () => {
  // The first screen moves on by itself after a moment unless the player starts typing.
  await phone.waitScene('Boot', 'NameInput', { settle: false });
  // A phone's browser holds the game's sound back until the player first touches the page;
  // headless Chromium does not, so the sound is put in that state here. The first touch must
  // start it.
  await phone.page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await phone.page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
  await phone.tap('NameInput');
  await phone.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null,
    { timeout: 10000 });
  // The page's hidden field has the focus, so the phone's keyboard is up.
  assert.equal(await phone.page.evaluate(() => document.activeElement.id), 'keyboard');
  // 鑫 is in none of the game's own texts, so it is drawn from the full text face.
  await phone.typeComposed('xiaoxin', '小鑫');
  await phone.type('7');
  assert.equal(await phone.text('NameInput'), '小鑫7');
  await phone.shot('02-first-start-name');
  await phone.press('Backspace');
  await phone.press('Enter');
  await phone.waitScene('Start', 'DrawButton');
  assert.ok(await phone.findText(/你好.*小鑫/), 'the menu greets the player by name');
  await phone.shot('03-menu');
});

let savedKey;
let savedLink;

test('a drawing made with taps and a drag is saved, and its key is on the clipboard', async () => {
  await phone.tap('DrawButton');
  await phone.waitScene('DrawBank', 'NewPicture');
  await phone.tap('NewPicture');
  await phone.waitScene('Draw', 'SaveButton');

  await phone.tap('Swatch2');
  await phone.tapWorld(3, 12);
  await phone.tapWorld(4, 12);
  await phone.dragWorld([[2, 2], [3, 2], [4, 2], [5, 2], [6, 2]]);
  // A second finger that comes down while the first is on the glass draws nothing.
  const [ax, ay] = await phone.worldPoint(8, 8);
  const [bx, by] = await phone.worldPoint(12, 3);
  const [cx, cy] = await phone.worldPoint(13, 4);
  const a = { id: 1, x: ax, y: ay };
  await phone.touch('touchStart', [a]);
  await phone.touch('touchStart', [a, { id: 2, x: bx, y: by }]);
  await phone.touch('touchMove', [a, { id: 2, x: cx, y: cy }]);
  await phone.touch('touchEnd', [a]);
  await phone.touch('touchEnd', []);

  await phone.tap('NameField');
  await phone.typeComposed('maomao', '猫猫');
  await phone.press('Enter');
  await phone.shot('04-drawing');
  await phone.tap('SaveButton');
  await phone.waitGameTime(0.5);
  await phone.shot('05-saved');

  // In the browser a saved picture is shared as its link: the page's address and the key's
  // link form after "#".
  const copied = await phone.clipboard();
  assert.ok(copied.startsWith(site.url + '#'), copied);
  savedKey = keysTool('unlink', copied);
  savedLink = copied;
  const decoded = JSON.parse(keysTool('decode', savedKey));
  assert.equal(decoded.status, 'no');
  assert.equal(decoded.name, '猫猫');
  const painted = [];
  decoded.map.forEach((column, x) => column.forEach((c, y) => { if (c !== -1) painted.push(`${x},${y}:${c}`); }));
  assert.deepEqual(painted.sort(), ['2,2:2', '3,12:2', '3,2:2', '4,12:2', '4,2:2', '5,2:2', '6,2:2',
    '8,8:2'].sort());

  // The save reached the browser's storage through a temporary file renamed into place.
  await phone.page.waitForFunction(() => TesseraPage.stats.saves > 0);
  const stored = JSON.parse(await phone.readFile('KeysData0.json'));
  assert.equal(stored.drawData.length, 1);
  assert.equal(await phone.readFile('KeysData0.json.tmp'), null);

  // The picture exported as a PNG reaches the browser's downloads under its own name: 16 cells
  // of 32 pixels a side.
  await phone.tap('ExportButton');
  await phone.waitGameTime(0.4);
  const download = phone.page.waitForEvent('download', { timeout: 15000 });
  await phone.tap('ExportPlain');
  const file = await download;
  assert.match(file.suggestedFilename(), /^猫猫-[0-9a-f]{6}\.png$/);
  const png = fs.readFileSync(await file.path());
  assert.equal(png.subarray(1, 4).toString('latin1'), 'PNG');
  assert.equal(png.readUInt32BE(16), 512);
  assert.equal(png.readUInt32BE(20), 512);
  assert.ok(await phone.findText(/^图片已下载\n猫猫-/), 'the toast names the downloaded file');
  await phone.shot('05b-exported');
});

// The cells of the bank's first drawing as the stored record holds them ("x,y:colour").
async function storedCells() {
  const stored = JSON.parse(await phone.readFile('KeysData0.json'));
  const decoded = JSON.parse(keysTool('decode', stored.drawData[0].key));
  const cells = [];
  decoded.map.forEach((column, x) => column.forEach((c, y) => { if (c !== -1) cells.push(`${x},${y}:${c}`); }));
  return cells.sort();
}

// Presses save and waits for the editor's answer, which it returns.
async function saveAndWait() {
  const until = Date.now() + 15000;
  // The button rests for a moment after each answer.
  while ((await phone.widget('SaveButton')).interactable === false) {
    if (Date.now() > until) throw new Error('the save button stays off');
    await phone.page.waitForTimeout(50);
  }
  await phone.tap('SaveButton');
  for (;;) {
    const tip = await phone.text('Tip');
    if (tip.startsWith('保存成功') || tip.startsWith('Error')) return tip;
    if (Date.now() > until) throw new Error(`no answer to the save: "${tip}"`);
    await phone.page.waitForTimeout(20);
  }
}

async function openFirstDrawing() {
  await phone.waitScene('Start', 'DrawButton', { settle: false });
  await phone.waitGameTime(0.6);
  await phone.tap('DrawButton');
  await phone.waitScene('DrawBank', 'NewPicture', { settle: false });
  await phone.waitGameTime(0.6);
  await phone.tapText('猫猫');
  await phone.waitScene('Draw', 'SaveButton', { settle: false });
  await phone.waitGameTime(0.6);
}

test('a save is told as saved only once it is stored: a storage error is a failed save', async () => {
  // The browser refuses to store anything more (its quota is used up).
  const before = await storedCells();
  const file = await phone.readFile('KeysData0.json');
  await phone.page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
  });
  await phone.tap('Swatch3');
  await phone.tapWorld(9, 14);
  const refused = await saveAndWait();
  await phone.shot('05c-save-refused');
  assert.match(refused, /保存失败/);
  // Memory and the folder are as they were, the old key stays on the clipboard, and no other
  // notice claims anything.
  assert.equal(await phone.readFile('KeysData0.json'), file);
  assert.deepEqual(await storedCells(), before);
  assert.equal(await phone.clipboard(), savedLink);
  assert.equal(await phone.page.evaluate(() => document.getElementById('notice').hidden), true);

  // With room again the same picture saves, and a page loaded right after "保存成功" finds
  // each save: a real reload in the first rounds (and the game there reads it back), a fresh
  // page of the same site in the others (the editor stays open, which keeps the loop short).
  await phone.page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  let cells = null;
  const fresh = async () => {
    const reader = await phone.context.newPage();
    try {
      await reader.goto(phone.url + 'files.json');
      const text = await reader.evaluate(() => localStorage.getItem('tessera:/data/KeysData0.json'));
      const decoded = JSON.parse(keysTool('decode', JSON.parse(text).drawData[0].key));
      const found = [];
      decoded.map.forEach((column, x) => column.forEach((c, y) => { if (c !== -1) found.push(`${x},${y}:${c}`); }));
      return found.sort();
    } finally {
      await reader.close();
    }
  };
  for (let round = 0; round < 20; round++) {
    // One more cell each round, so each round's save is a new record.
    await phone.tap('Swatch3');
    await phone.tapWorld(round % 16, 15 - Math.floor(round / 16));
    const told = await saveAndWait();
    assert.match(told, /^保存成功/, `round ${round}`);
    cells = await storedCells();
    if (round < 2) {
      await phone.reload();
      assert.deepEqual(await storedCells(), cells, `round ${round}: the reload lost the save`);
      await openFirstDrawing();
    } else {
      assert.deepEqual(await fresh(), cells, `round ${round}: the next page lost the save`);
    }
  }
  assert.equal(cells.length, before.length + 1 + 20);
});

test('after a reload the name and the drawing are still there', async () => {
  await phone.reload();
  // A returning player's names need the full text face: it is in before the first frame, so a
  // name never shows as blanks or stand-in marks.
  const stats = await phone.page.evaluate(() => TesseraPage.stats);
  report.firstFrameWithNameMs = stats.firstFrameMs;
  report.fullFontsMs = stats.fullFontsMs;
  assert.ok(stats.fullFontsMs !== null && stats.fullFontsMs <= stats.firstFrameMs, JSON.stringify(stats));
  await phone.waitScene('Start', 'DrawButton');
  assert.ok(await phone.findText(/你好.*小鑫/), 'the menu greets the player by name');
  await phone.tap('DrawButton');
  await phone.waitScene('DrawBank', 'NewPicture');
  const s = await phone.screen();
  assert.ok(s.widgets.some((w) => w.text === '猫猫'), 'the bank lists the saved drawing');
  await phone.shot('06-bank-after-reload');
  // Back: the browser's back gesture presses the screen's back button.
  await phone.page.goBack();
  await phone.waitScene('Start', 'DrawButton');
});

test('a friend\'s key comes in through the clipboard, or through the paste field', async () => {
  const key = friendKey('小鱼');
  await phone.setClipboard(key);
  await phone.tap(await libraryButton());
  await phone.waitScene('Library', 'ImportButton');
  await phone.tap('ImportButton');
  await phone.waitGameTime(0.5);
  await phone.shot('07-library-import');
  let stored = JSON.parse(await phone.readFile('KeysData0.json'));
  assert.equal(stored.jigsawData.length, 1);
  assert.equal(stored.jigsawData[0].key, key);
  const toast = await phone.text('ToastText');
  assert.match(toast, /小鱼.*加入/);

  // A browser that will not let the page read the clipboard: the paste field appears, and a
  // key pasted there is imported as if it had been on the clipboard.
  await phone.context.clearPermissions();
  const second = friendKey('小鸟');
  await phone.tap('ImportButton');
  await phone.page.waitForSelector('#clip-panel:not([hidden])', { timeout: 10000 });
  await phone.shot('08-paste-field');
  await phone.page.fill('#clip-field', second);
  await phone.page.click('#clip-ok');
  await phone.waitGameTime(0.5);
  stored = JSON.parse(await phone.readFile('KeysData0.json'));
  assert.equal(stored.jigsawData.length, 2);
  assert.equal(stored.jigsawData[1].key, second);
  await phone.shot('09-library-two');

  // The back gesture with the paste field open closes the field, as the back key would: the
  // library stays and nothing is imported.
  await phone.setClipboard(friendKey('小猫'));
  await phone.tap('ImportButton');
  await phone.page.waitForSelector('#clip-panel:not([hidden])', { timeout: 10000 });
  await phone.page.goBack();
  await phone.page.waitForSelector('#clip-panel', { state: 'hidden', timeout: 10000 });
  await phone.waitGameTime(0.5);
  assert.equal((await phone.screen()).scene, 'Library');
  assert.equal(JSON.parse(await phone.readFile('KeysData0.json')).jigsawData.length, 2);
});

test('both puzzles open from the library', async () => {
  await openPuzzles();
});

test('after one visit the game starts offline: the first screen, a saved drawing, both puzzles', async () => {
  await phone.page.waitForFunction(() => TesseraPage.stats.offlineBuild !== null, null, { timeout: 60000 });
  const files = JSON.parse(fs.readFileSync(path.join(SITE, 'files.json'), 'utf8'));
  assert.equal(await phone.page.evaluate(() => TesseraPage.stats.offlineBuild), files.build);
  await phone.context.setOffline(true);
  try {
    await phone.reload();
    report.offlineFirstFrameMs = await phone.page.evaluate(() => TesseraPage.stats.firstFrameMs);
    await phone.waitScene('Start', 'DrawButton');
    await phone.shot('09b-offline-menu');
    await phone.tap('DrawButton');
    await phone.waitScene('DrawBank', 'NewPicture');
    assert.ok((await phone.screen()).widgets.some((w) => w.text === '猫猫'), 'the bank lists the saved drawing');
    await phone.page.goBack();
    await phone.waitScene('Start', 'DrawButton');
    await phone.tap(await libraryButton());
    await openPuzzles();
  } finally {
    await phone.context.setOffline(false);
  }
});

async function openPuzzles() {
  for (const [button, scene, shot] of [['StartButton', 'Pintu', '10-pintu'],
    ['StartJigsawButton', 'Jigsaw', '11-jigsaw']]) {
    await phone.waitScene('Library', 'ImportButton');
    // Coming back to the library selects nothing: pick the friend's picture first.
    await phone.tapText('小鱼');
    await phone.tap(button);
    await phone.waitScene(scene, null);
    await phone.waitGameTime(0.5);
    await phone.shot(shot);
    await phone.press('Escape');
  }
  await phone.waitScene('Library', 'ImportButton');
  assert.deepEqual(phone.errors, []);
}

async function libraryButton() {
  const s = await phone.screen();
  const names = s.widgets.filter((w) => w.interactable === true).map((w) => w.name);
  const found = names.find((n) => /Library|Jigsaw/i.test(n));
  if (!found) throw new Error('no library button on the menu: ' + names.join(' '));
  return found;
}
