// Two tabs of one browser on the game: the first writes the saves, a second opens read-only and
// stores nothing, with the browser's locks and with the lease a browser without them gets; a
// tab that closed or crashed hands the saves on; and an earlier build's saves are brought over
// only by the tab that writes.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { openBrowser, Phone } = require('./phone.js');

const READ_ONLY = /游戏已在别处打开，这里只能看，不存档/;
const REFUSED = /游戏已在别处打开，这里不存档/;

let browser;
let site;

test.before(async () => {
  ({ browser, site } = await openBrowser());
});

test.after(async () => {
  if (browser) await browser.close();
  if (site) site.server.close();
});

// Every save file the browser holds, by storage key.
function storedSaves(phone) {
  return phone.page.evaluate(() => {
    const files = {};
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (key.startsWith('tessera:/data/')) files[key] = localStorage.getItem(key);
    }
    return files;
  });
}

const writes = (phone) => phone.page.evaluate(() => !TesseraPage.openElsewhere);

// A new drawing with one cell and a name, saved; returns the editor's answer.
async function drawAndSave(phone) {
  // A tab in the background draws no frames.
  await phone.page.bringToFront();
  await phone.waitScene('Start', 'DrawButton');
  await phone.tap('DrawButton');
  await phone.waitScene('DrawBank', 'NewPicture');
  await phone.tap('NewPicture');
  await phone.waitScene('Draw', 'SaveButton');
  await phone.tap('Swatch2');
  await phone.tapWorld(5, 5);
  await phone.tap('NameField');
  await phone.type('dot');
  await phone.press('Enter');
  await phone.tap('SaveButton');
  const until = Date.now() + 15000;
  for (;;) {
    const tip = await phone.text('Tip');
    if (tip.startsWith('保存成功') || tip.startsWith('没能保存')) return tip;
    if (Date.now() > until) {
      await phone.shot('failed-save-answer');
      throw new Error(`no answer to the save: "${tip}" (${JSON.stringify(phone.logs.slice(-5))})`);
    }
    await phone.page.waitForTimeout(20);
  }
}

// Opens tabs until one writes (the lock or lease of a tab that went away is freed by the
// browser or runs out a few seconds later), closing the read-only ones.
async function writerAfter(phone, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const tab = await phone.newTab();
    await tab.start();
    if (await writes(tab)) return tab;
    await tab.closeTab();
    if (Date.now() > until) throw new Error(`no tab writes ${seconds} s after the writer went`);
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
}

const CASES = [
  { name: 'the browser\'s locks', init: null },
  // Deleted before the page runs, as in a browser that never had them.
  { name: 'a lease in local storage', init: () => { delete Navigator.prototype.locks; } },
];

for (const c of CASES) {
  test(`a second tab opens read-only and stores nothing (${c.name})`, async () => {
    const first = await Phone.open(browser, site.url, { init: c.init });
    try {
      await first.start();
      assert.equal(await first.page.evaluate(() => 'locks' in navigator), c.init === null);
      await first.waitScene('Boot', 'NameInput', { settle: false });
      await first.tap('NameInput');
      await first.type('Ann');
      await first.press('Enter');
      await first.waitScene('Start', 'DrawButton', { settle: false });
      assert.equal(await writes(first), true);
      const before = await storedSaves(first);
      assert.ok(Object.keys(before).length > 0, 'the name was stored');

      const second = await first.newTab();
      await second.start();
      assert.equal(await writes(second), false);
      assert.ok(await second.waitText(READ_ONLY, { timeout: 10000 }), 'the second tab says it only shows');
      assert.match(await drawAndSave(second), /^没能保存/);
      assert.ok(await second.waitText(REFUSED), 'the failed save says why');
      await second.shot(`30-second-tab-refused-${c.init ? 'lease' : 'locks'}`);
      assert.deepEqual(await storedSaves(first), before, 'the second tab changed the store');

      // The first tab goes on saving.
      assert.match(await drawAndSave(first), /^保存成功/);
      assert.notDeepEqual(await storedSaves(first), before);
      assert.deepEqual(second.errors, []);

      // Closed: the next tab writes. Crashed: it does so once the crashed tab's hold is gone.
      await first.closeTab();
      await second.closeTab();
      const third = await writerAfter(first, 2);
      const crashed = new Promise((resolve) => third.page.once('crash', resolve));
      third.cdp.send('Page.crash').catch(() => {});
      await crashed;
      const fourth = await writerAfter(first, 10);
      assert.match(await drawAndSave(fourth), /^保存成功/);
    } finally {
      await first.close();
    }
  });
}

test('an earlier build\'s saves are brought over by the tab that writes, never by a second', async () => {
  const phone = await Phone.open(browser, site.url);
  try {
    // A tab that holds the saves, and saves of an earlier build in the database it kept its
    // folder in; nothing else is stored yet.
    const holder = phone.page;
    await holder.goto(site.url + 'files.json');
    await holder.evaluate(() => new Promise((held) => {
      navigator.locks.request('tessera-saves', () => { held(); return new Promise(() => {}); });
    }));
    await holder.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('/data', 21);
      open.onupgradeneeded = () => {
        open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      };
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
        const text = JSON.stringify({ Quality: 0, lovename: '旧友', guidesSeen: [] });
        tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644,
          contents: new TextEncoder().encode(text) }, '/data/DrawQualityData0.json');
        tx.oncomplete = () => { open.result.close(); resolve(); };
        tx.onerror = () => reject(tx.error);
      };
    }));

    const second = await phone.newTab();
    await second.start();
    assert.equal(await writes(second), false);
    assert.equal(await second.page.evaluate(() => TesseraPage.stats.oldSavesBrought), 0);
    assert.deepEqual(await storedSaves(second), {});

    // Once the holder is gone, the second tab, reloaded, writes and brings them over.
    await holder.close();
    await second.reload();
    assert.equal(await writes(second), true);
    assert.equal(await second.page.evaluate(() => TesseraPage.stats.oldSavesBrought), 1);
    const stored = await storedSaves(second);
    assert.equal(JSON.parse(stored['tessera:/data/DrawQualityData0.json']).lovename, '旧友');
    assert.ok(await second.waitText(/旧友/, { timeout: 10000 }), 'the greeting names the player of the old saves');
  } finally {
    await phone.close();
  }
});
