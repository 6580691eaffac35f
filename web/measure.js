// First-frame times of the browser game on a slow phone line, and the bytes that arrive before
// the first frame. Not a test and not run in CI: `node web/measure.js` after `bash scripts/web`
// (a run takes a few minutes on the slow line). Prints a JSON report.
//
// The line is Chromium's network emulation: 1.6 Mbit/s down, 750 kbit/s up, 150 ms latency.
// Each start is timed by the page itself, from its first script to the game's first frame:
//   cold        a first visit, nothing in the browser
//   warm        a reload after that visit (the offline copy serves everything)
//   cleared     the browser cleared its caches and the offline copy; the saves stay
//   offline     the line cut after a visit
//   fullFaces   cleared as above, with a stored name the first faces lack, so the full faces
//               come before the first frame
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { openBrowser, Phone, SITE } = require('./tests/phone.js');

const LINE = { offline: false, latency: 150, downloadThroughput: (1.6e6 / 8), uploadThroughput: (750e3 / 8) };

function sizesBeforeFirstFrame() {
  const files = JSON.parse(fs.readFileSync(path.join(SITE, 'files.json'), 'utf8'));
  const list = ['index.html', 'page.js', 'page.css', 'files.json', files.script.file, files.wasm.file,
    ...files.firstFonts.map((f) => f.file)];
  const size = (f, suffix) => {
    const p = path.join(SITE, f + suffix);
    return fs.statSync(fs.existsSync(p) ? p : path.join(SITE, f)).size;
  };
  const sum = (suffix) => list.reduce((n, f) => n + size(f, suffix), 0);
  const full = files.fullFonts.reduce((n, f) => n + size(f.file, ''), 0);
  return { raw: sum(''), gzip: sum('.gz'), brotli: sum('.br'), fullFacesRaw: full };
}

async function throttle(phone) {
  await phone.cdp.send('Network.enable');
  await phone.cdp.send('Network.emulateNetworkConditions', LINE);
}

async function firstFrame(phone, site, how) {
  const sent = site.stats.bytes;
  if (how === 'goto') await phone.page.goto(phone.url);
  else await phone.page.reload();
  await phone.page.waitForFunction(() => window.TesseraPage && TesseraPage.stats.firstFrameMs !== null,
    null, { timeout: 180000 });
  const ms = await phone.page.evaluate(() => Math.round(TesseraPage.stats.firstFrameMs));
  return { ms, bytesSent: site.stats.bytes - sent };
}

async function clearCaches(phone) {
  await phone.page.evaluate(async () => {
    for (const r of await navigator.serviceWorker.getRegistrations()) await r.unregister();
    for (const k of await caches.keys()) await caches.delete(k);
  });
  await phone.cdp.send('Network.clearBrowserCache');
}

(async () => {
  const { browser, site } = await openBrowser();
  const report = { line: '1.6 Mbit/s down, 150 ms', beforeFirstFrame: sizesBeforeFirstFrame() };
  try {
    const phone = await Phone.open(browser, site.url);
    await throttle(phone);
    report.cold = await firstFrame(phone, site, 'goto');
    await phone.page.waitForFunction(() => TesseraPage.stats.offlineBuild !== null, null, { timeout: 300000 });
    report.warm = await firstFrame(phone, site, 'reload');
    await clearCaches(phone);
    report.cleared = await firstFrame(phone, site, 'reload');
    await phone.page.waitForFunction(() => TesseraPage.stats.offlineBuild !== null, null, { timeout: 300000 });
    await phone.context.setOffline(true);
    report.offline = await firstFrame(phone, site, 'reload');
    await phone.context.setOffline(false);
    // A name with a character no game text has (鑫), stored as the game stores it.
    await phone.page.evaluate(() => localStorage.setItem('tessera:/data/DrawQualityData0.json',
      JSON.stringify({ Quality: 0, lovename: '小鑫', guidesSeen: [] })));
    await clearCaches(phone);
    report.fullFaces = await firstFrame(phone, site, 'reload');
    await phone.close();
  } finally {
    await browser.close();
    site.server.close();
  }
  console.log(JSON.stringify(report, null, 1));
})().catch((err) => {
  console.error(err);
  process.exit(1);
});
