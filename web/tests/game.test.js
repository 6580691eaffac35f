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
  // What must arrive before the first frame stays small; the full faces follow it.
  // (A sanitizer build of the page, for hunting memory faults, sets TESSERA_WEB_ANY_SIZE.)
  if (!process.env.TESSERA_WEB_ANY_SIZE) assert.ok(report.firstDownload.gzip < 3 * 1024 * 1024, JSON.stringify(report.firstDownload));

  report.firstFrameMs = await phone.start();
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
});

test('both puzzles open from the library', async () => {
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
});

async function libraryButton() {
  const s = await phone.screen();
  const names = s.widgets.filter((w) => w.interactable === true).map((w) => w.name);
  const found = names.find((n) => /Library|Jigsaw/i.test(n));
  if (!found) throw new Error('no library button on the menu: ' + names.join(' '));
  return found;
}
