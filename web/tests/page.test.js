// The page around the game on phones and tablets: the menu's words drawn while the full faces
// never arrive, a back before the first touch, the screen a phone turned on its side shows, the
// bands round the game, the install manifest, and the first frame of a returning player whose
// browser cleared its cache.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { openBrowser, Phone, SITE, SHOTS } = require('./phone.js');

let browser;
let site;
const report = {};

test.before(async () => {
  ({ browser, site } = await openBrowser());
});

test.after(async () => {
  if (browser) await browser.close();
  if (site) site.server.close();
  fs.writeFileSync(path.join(SHOTS, 'page-report.json'), JSON.stringify(report, null, 1) + '\n');
});

test('the menu\'s words come from the first faces when the full faces never arrive', async () => {
  const phone = await Phone.open(browser, site.url);
  try {
    const files = JSON.parse(fs.readFileSync(path.join(SITE, 'files.json'), 'utf8'));
    const full = new Set(files.fullFonts.map((f) => '/' + f.file));
    await phone.page.route('**/fonts/*', (route) =>
      (full.has(new URL(route.request().url()).pathname) ? route.abort() : route.continue()));
    report.coldFirstFrameMs = await phone.start();
    // A back before the first touch stays in the game.
    await phone.page.evaluate(() => { window.stillHere = true; });
    await phone.page.goBack();
    await phone.frames(4);
    assert.equal(await phone.page.evaluate(() => window.stillHere === true), true, 'the back left the page');
    await phone.waitScene('Boot', 'NameInput', { settle: false });
    await phone.tap('NameInput');
    await phone.type('Tom');
    await phone.press('Enter');
    await phone.waitScene('Start', 'DrawButton');
    await phone.tap('HelpButton');
    await phone.waitGameTime(0.8);
    await phone.shot('20-menu-help-first-faces');
    const stats = await phone.page.evaluate(() => TesseraPage.stats);
    assert.equal(stats.fullFontsMs, null, 'the full faces were blocked');
    assert.deepEqual(stats.missingGlyphs.map((c) => String.fromCodePoint(c)), []);
    assert.deepEqual(phone.errors, []);
  } finally {
    await phone.close();
  }
});

test('a returning player whose browser cleared its cache starts without the full faces', async () => {
  const phone = await Phone.open(browser, site.url);
  try {
    await phone.start();
    await phone.waitScene('Boot', 'NameInput', { settle: false });
    await phone.tap('NameInput');
    await phone.type('Ann');
    await phone.press('Enter');
    await phone.waitScene('Start', 'DrawButton', { settle: false });
    await phone.page.waitForFunction(() => TesseraPage.stats.offlineBuild !== null, null, { timeout: 60000 });
    await phone.reload();
    report.warmFirstFrameMs = await phone.page.evaluate(() => TesseraPage.stats.firstFrameMs);
    // The browser drops its caches and the offline copy; the saves stay.
    await phone.page.evaluate(async () => {
      for (const r of await navigator.serviceWorker.getRegistrations()) await r.unregister();
      for (const k of await caches.keys()) await caches.delete(k);
    });
    await phone.cdp.send('Network.clearBrowserCache');
    const sent = site.stats.bytes;
    await phone.reload();
    const stats = await phone.page.evaluate(() => TesseraPage.stats);
    report.cacheClearedFirstFrameMs = stats.firstFrameMs;
    report.cacheClearedBytesWhileStarting = site.stats.bytes - sent;
    // The name needs nothing beyond the first faces: the first frame did not wait for the rest.
    assert.ok(stats.fullFontsMs === null || stats.fullFontsMs > stats.firstFrameMs, JSON.stringify(stats));
    await phone.waitScene('Start', 'DrawButton', { settle: false });
    assert.ok(await phone.findText(/你好.*Ann/), 'the menu greets the player by name');
  } finally {
    await phone.close();
  }
});

test('a phone on its side asks to be turned; tablets and desktops keep the game', async () => {
  const cases = [
    { name: 'phone-landscape', viewport: { width: 844, height: 390 }, touch: true, turn: true },
    { name: 'small-phone-landscape', viewport: { width: 640, height: 360 }, touch: true, turn: true },
    { name: 'phone-portrait', viewport: { width: 360, height: 780 }, touch: true, turn: false },
    { name: 'tablet-landscape', viewport: { width: 1180, height: 820 }, touch: true, turn: false },
    { name: 'desktop', viewport: { width: 1280, height: 480 }, touch: false, turn: false },
  ];
  for (const c of cases) {
    const context = await browser.newContext({ viewport: c.viewport, deviceScaleFactor: 2,
      isMobile: c.touch, hasTouch: c.touch, locale: 'zh-CN' });
    try {
      const page = await context.newPage();
      await page.goto(site.url);
      const shown = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
      assert.equal(shown, c.turn, c.name);
      if (c.turn) await page.screenshot({ path: path.join(SHOTS, `21-turn-${c.name}.png`) });
    } finally {
      await context.close();
    }
  }
});

test('the install manifest and the bands round the game', async () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(SITE, 'manifest.webmanifest'), 'utf8'));
  assert.ok(manifest.id);
  const purposes = manifest.icons.map((i) => i.purpose);
  assert.ok(purposes.includes('any') && purposes.includes('maskable'), JSON.stringify(purposes));
  assert.ok(manifest.icons.every((i) => !/ /.test(i.purpose)), 'each icon serves one purpose');
  for (const icon of manifest.icons) assert.ok(fs.existsSync(path.join(SITE, icon.src)), icon.src);
  const phone = await Phone.open(browser, site.url);
  try {
    await phone.page.goto(site.url);
    // The band over the notch takes the colour of the game's top edge, the band over the home
    // bar that of its bottom edge (scenes/Theme.h's ground).
    const ground = await phone.page.evaluate(() => getComputedStyle(document.body).backgroundImage);
    assert.match(ground, /rgb\(59, 46, 90\).*rgb\(30, 24, 51\)/);
    const theme = await phone.page.evaluate(() => document.querySelector('meta[name=theme-color]').content);
    assert.equal(theme.toLowerCase(), '#3b2e5a');
  } finally {
    await phone.close();
  }
});
