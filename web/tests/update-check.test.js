// A new build on the host: a start after it goes up runs the old build from the offline copy
// while the new one downloads, the game is never swapped while it runs, and the next start runs
// the new build, says so, and drops the old copy.
//
// The start that finds the new build waiting makes no request until it has taken over: a request
// that reaches the old build as it shuts down keeps it in charge (see linkPageFiles in page.js).
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { openBrowser, Phone, SITE } = require('./phone.js');

let browser;
let site;
let next;

const sha256 = (data) => crypto.createHash('sha256').update(data).digest('hex');

// The site with its page style changed, laid out as the packer would: the file's hash in the
// offline copy's list, and a new build name there and in files.json.
function nextBuild(from) {
  const to = fs.mkdtempSync(path.join(os.tmpdir(), 'tessera-next-build-'));
  fs.cpSync(from, to, { recursive: true });
  const read = (name) => fs.readFileSync(path.join(to, name), 'utf8');
  const write = (name, text) => {
    fs.writeFileSync(path.join(to, name), text);
    for (const copy of ['.gz', '.br']) fs.rmSync(path.join(to, name + copy), { force: true });
  };
  const files = JSON.parse(read('files.json'));
  const build = sha256(files.build + ' next').slice(0, 16);
  let worker = read('sw.js');
  const swap = (oldText, newText) => {
    assert.ok(worker.includes(oldText), oldText);
    worker = worker.split(oldText).join(newText);
  };
  const oldCss = read('page.css');
  write('page.css', oldCss + '\n/* next build */\n');
  swap(sha256(oldCss), sha256(read('page.css')));
  const oldFiles = read('files.json');
  write('files.json', JSON.stringify({ ...files, build }, null, 1));
  swap(sha256(oldFiles), sha256(read('files.json')));
  swap(`'${files.build}'`, `'${build}'`);
  write('sw.js', worker);
  return { dir: to, from: files.build, build };
}

test.before(async () => {
  ({ browser, site } = await openBrowser());
  next = nextBuild(SITE);
});

test.after(async () => {
  if (browser) await browser.close();
  if (site) site.server.close();
  if (next) fs.rmSync(next.dir, { recursive: true, force: true });
});

test('a new build downloads while the old one runs and takes over at the next start', async () => {
  const phone = await Phone.open(browser, site.url);
  const running = () => phone.page.evaluate(() => TesseraPage.files.build);
  const cached = () => phone.page.evaluate(async () => (await caches.keys()).sort());
  try {
    await phone.start();
    await phone.page.waitForFunction(() => TesseraPage.stats.offlineBuild !== null &&
      navigator.serviceWorker.controller !== null, null, { timeout: 60000 });

    site.setRoot(next.dir);
    await phone.reload();
    assert.equal(await running(), next.from, 'the start after the new build went up runs the old one');
    await phone.page.evaluate(() => { window.sameGame = true; });
    const until = Date.now() + 60000;
    while (!(await phone.page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration()).waiting))) {
      if (Date.now() > until) throw new Error('the new build never finished downloading');
      await phone.page.waitForTimeout(100);
    }
    assert.deepEqual(await cached(), [`tessera-${next.build}`, `tessera-${next.from}`].sort());
    // The game goes on on the old build.
    await phone.waitScene('Start', 'DrawButton', { settle: false });
    await phone.tap('DrawButton');
    await phone.waitScene('DrawBank', 'NewPicture');
    assert.equal(await phone.page.evaluate(() => window.sameGame === true), true, 'the page was swapped mid-game');
    assert.equal(await running(), next.from);
    assert.equal(await phone.page.evaluate(() => document.getElementById('notice').hidden), true);

    // The page starts again on the new build by itself: only the first navigation is awaited.
    await phone.page.reload({ waitUntil: 'commit' });
    await phone.page.waitForFunction((b) => window.TesseraPage && TesseraPage.files &&
      TesseraPage.files.build === b && TesseraPage.stats.firstFrameMs !== null, next.build, { timeout: 60000 });
    const notice = await phone.page.evaluate(() => {
      const n = document.getElementById('notice');
      return { hidden: n.hidden, text: n.textContent };
    });
    assert.deepEqual(notice, { hidden: false, text: '游戏已更新到新版本' });
    assert.deepEqual(await cached(), [`tessera-${next.build}`]);
    await phone.waitScene('Start', 'DrawButton', { settle: false });
    assert.deepEqual(phone.errors, []);
  } finally {
    await phone.close();
  }
});
