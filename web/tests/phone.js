// A phone for the browser tests: Debian's Chromium, headless, with a phone's screen and touch,
// running the built page from a local server in real time. The finger goes through the
// browser's own touch events, so the page's pointer code is what is tested.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');
const { serve } = require('./server.js');

const ROOT = path.resolve(__dirname, '..', '..');
const SITE = process.env.TESSERA_WEB_SITE || path.join(ROOT, 'build', 'web');
const SHOTS = process.env.TESSERA_WEB_SHOTS || path.join(ROOT, 'build', 'web-tests');
const CHROMIUM = process.env.TESSERA_CHROMIUM || '/usr/bin/chromium';

// A mid-sized phone held upright.
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
  hasTouch: true, locale: 'zh-CN' };

async function openBrowser() {
  fs.mkdirSync(SHOTS, { recursive: true });
  const site = await serve(SITE);
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
  return { site, browser };
}

class Phone {
  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.logs = [];
    this.errors = [];
    page.on('console', (m) => this.logs.push(m.text()));
    page.on('pageerror', (e) => this.errors.push(e.stack || e.message));
    page.on('crash', () => this.errors.push('the page crashed'));
  }

  // `init` runs in each of the context's pages before the page's own scripts.
  static async open(browser, url, { clipboard = true, init = null } = {}) {
    const context = await browser.newContext(PHONE);
    if (init) await context.addInitScript(init);
    if (clipboard) {
      await context.grantPermissions(['clipboard-read', 'clipboard-write'],
        { origin: new URL(url).origin });
    }
    const page = await context.newPage();
    const phone = new Phone(context, page, url);
    phone.cdp = await context.newCDPSession(page);
    return phone;
  }

  // A second tab of the same browser on the same site (its storage shared with this one).
  async newTab() {
    const page = await this.context.newPage();
    const phone = new Phone(this.context, page, this.url);
    phone.cdp = await this.context.newCDPSession(page);
    return phone;
  }

  async start() {
    await this.page.goto(this.url);
    await this.page.waitForFunction(() => window.TesseraPage && TesseraPage.stats.firstFrameMs !== null,
      null, { timeout: 60000 });
    return this.page.evaluate(() => TesseraPage.stats.firstFrameMs);
  }

  async reload() {
    await this.page.reload();
    await this.page.waitForFunction(() => window.TesseraPage && TesseraPage.stats.firstFrameMs !== null,
      null, { timeout: 60000 });
  }

  screen() { return this.page.evaluate(() => TesseraPage.describe()); }

  // Waits until the named scene is active and a widget of it stands on the screen, then lets
  // the scene's opening transition finish (the first scene has none).
  async waitScene(scene, widget, { timeout = 30000, settle = true } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      const s = await this.screen();
      if (s.scene === scene && !s.loading && (!widget || s.widgets.some((w) => w.name === widget))) break;
      if (Date.now() > until) {
        await this.shot(`failed-${scene}`);
        throw new Error(`scene ${scene} did not come (still ${s.scene})`);
      }
      await this.page.waitForTimeout(100);
    }
    // The transition uncovers the screen in the second of game time after the switch (game
    // time, so a slow machine's slower frames wait longer).
    if (settle) await this.waitGameTime(1.0);
  }

  // A few of the page's display frames, so each touch lands in a frame of its own however
  // slowly the machine draws.
  async frames(n = 3) {
    await this.page.evaluate((count) => new Promise((done) => {
      let left = count;
      const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }), n);
  }

  async waitGameTime(seconds) {
    const from = (await this.screen()).time;
    try {
      await this.page.waitForFunction(([t, s]) => TesseraPage.describe().time >= t + s,
        [from, seconds], { polling: 50, timeout: 30000 });
    } catch (err) {
      const now = await this.screen();
      await this.shot('failed-time');
      throw new Error(`game time stood at ${now.time} on ${now.scene} (from ${from}; page errors: ` +
        `${JSON.stringify(this.errors)}): ${err.message}`);
    }
  }

  async widget(name) {
    const s = await this.screen();
    const w = s.widgets.find((x) => x.name === name || x.path === name);
    if (!w) throw new Error(`no widget ${name} on ${s.scene}`);
    return w;
  }

  async tapText(text) {
    const s = await this.screen();
    const w = s.widgets.find((x) => x.text === text);
    if (!w) throw new Error(`no label "${text}" on ${s.scene}`);
    await this.page.touchscreen.tap(w.rect[0] + w.rect[2] / 2, w.rect[1] + w.rect[3] / 2);
    await this.frames(4);
  }

  // The first label on the screen whose text matches.
  async findText(pattern) {
    const s = await this.screen();
    const w = s.widgets.find((x) => typeof x.text === 'string' && pattern.test(x.text));
    return w ? w.text : null;
  }

  // Waits for a label whose text matches (a toast that follows a scene's opening, say) and
  // returns its text, or null when none comes within the time.
  async waitText(pattern, { timeout = 5000 } = {}) {
    const until = Date.now() + timeout;
    for (;;) {
      const found = await this.findText(pattern);
      if (found !== null || Date.now() > until) return found;
      await this.page.waitForTimeout(50);
    }
  }

  async text(name) { return (await this.widget(name)).text; }

  async tap(name) {
    const w = await this.widget(name);
    await this.page.touchscreen.tap(w.rect[0] + w.rect[2] / 2, w.rect[1] + w.rect[3] / 2);
    await this.frames(4);
  }

  async worldPoint(x, y) { return this.page.evaluate(([a, b]) => TesseraPage.worldToPage(a, b), [x, y]); }

  async tapWorld(x, y) {
    const [px, py] = await this.worldPoint(x, y);
    await this.page.touchscreen.tap(px, py);
    await this.frames(3);
  }

  // Touch events as the browser gets them from the glass. Each touch is {id, x, y}.
  async touch(type, touches) {
    await this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: touches.map((t) => ({ x: t.x, y: t.y, id: t.id, radiusX: 4, radiusY: 4, force: 1 })),
    });
    await this.frames(2);
  }

  // One finger through world points, a few frames at each.
  async dragWorld(points) {
    const at = [];
    for (const [x, y] of points) at.push(await this.worldPoint(x, y));
    await this.touch('touchStart', [{ id: 1, x: at[0][0], y: at[0][1] }]);
    for (const [x, y] of at.slice(1)) await this.touch('touchMove', [{ id: 1, x, y }]);
    await this.touch('touchEnd', []);
    await this.frames(2);
  }

  // Typing as a phone's input method does it: the composition first, then the chosen words.
  async typeComposed(spelling, words) {
    for (let i = 1; i <= spelling.length; i++) {
      const part = spelling.slice(0, i);
      await this.cdp.send('Input.imeSetComposition', { text: part, selectionStart: i, selectionEnd: i });
    }
    await this.frames(2);
    await this.cdp.send('Input.insertText', { text: words });
    await this.frames(3);
  }

  // Keys of a desktop keyboard (or a phone's, for Return and backspace), each seen by a frame.
  async type(text) {
    await this.page.keyboard.type(text);
    await this.frames(3);
  }

  async press(key) {
    await this.page.keyboard.press(key);
    await this.frames(3);
  }

  async shot(name) {
    const file = path.join(SHOTS, name + '.png');
    await this.page.screenshot({ path: file });
    return file;
  }

  readFile(name) {
    return this.page.evaluate((n) => {
      try { return Module.FS.readFile('/data/' + n, { encoding: 'utf8' }); } catch (e) { return null; }
    }, name);
  }

  clipboard() { return this.page.evaluate(() => navigator.clipboard.readText()); }
  setClipboard(text) { return this.page.evaluate((t) => navigator.clipboard.writeText(t), text); }

  async close() { await this.context.close(); }
  async closeTab() { await this.page.close(); }
}

module.exports = { openBrowser, Phone, ROOT, SITE, SHOTS };
