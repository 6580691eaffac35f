// A picture's link between two phones: made by saving a drawing in one page (whose picture card
// scans back to it), opened in a fresh
// browser profile, where the first-time player gives a name and lands on the import; the
// address bar no longer shows the link, and a damaged link is refused with its reason.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const path = require('node:path');
const { openBrowser, Phone, ROOT } = require('./phone.js');

const KEYS_TOOL = process.env.TESSERA_KEYS_TOOL || path.join(ROOT, 'build', 'ci', 'tessera-keys');

let browser;
let site;
const phones = [];

async function phoneAt(url) {
  const phone = await Phone.open(browser, url);
  phones.push(phone);
  await phone.start();
  return phone;
}

async function giveName(phone, name) {
  await phone.waitScene('Boot', 'NameInput', { settle: false });
  await phone.tap('NameInput');
  await phone.type(name);
  await phone.press('Enter');
}

test.before(async () => {
  ({ browser, site } = await openBrowser());
});

test.after(async () => {
  for (const phone of phones) await phone.close();
  if (browser) await browser.close();
  if (site) site.server.close();
});

let link;
let key;

test('a saved drawing is copied as a link that starts with the page\'s address', async () => {
  const phone = await phoneAt(site.url);
  await giveName(phone, 'Ann');
  await phone.waitScene('Start', 'DrawButton');
  await phone.tap('DrawButton');
  await phone.waitScene('DrawBank', 'NewPicture');
  await phone.tap('NewPicture');
  await phone.waitScene('Draw', 'SaveButton');
  await phone.tap('Swatch3');
  await phone.dragWorld([[3, 3], [4, 3], [5, 3], [6, 4], [7, 5]]);
  await phone.tap('NameField');
  await phone.type('fish');
  await phone.press('Enter');
  await phone.tap('SaveButton');
  await phone.waitGameTime(0.5);
  link = await phone.clipboard();
  assert.ok(link.startsWith(site.url + '#1'), link);
  key = execFileSync(KEYS_TOOL, ['unlink'], { input: link + '\n', encoding: 'utf8' }).trim();
  const stored = JSON.parse(await phone.readFile('KeysData0.json'));
  assert.equal(stored.drawData[0].key, key, 'the link holds the saved key, byte for byte');

  // The picture card reaches the downloads, and its code scans back to the same link.
  await phone.page.waitForFunction(() => TesseraPage.stats.fullFontsMs !== null);
  await phone.tap('ExportButton');
  await phone.waitGameTime(0.4);
  const download = phone.page.waitForEvent('download', { timeout: 15000 });
  await phone.tap('ExportCard');
  const file = await download;
  assert.match(file.suggestedFilename(), /^fish 卡片-[0-9a-f]{6}\.png$/);
  const scanned = execFileSync('zbarimg', ['--quiet', '--raw', await file.path()],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  assert.equal(scanned, link);
  await phone.shot('19-card-exported');
});

test('the link opens in a fresh profile: name first, then the picture is imported', async () => {
  assert.ok(link, 'the first test made a link');
  const phone = await phoneAt(link);
  // The link is gone from the address bar before the first screen.
  assert.equal(new URL(phone.page.url()).hash, '');
  await giveName(phone, 'Bo');
  await phone.waitScene('Library', 'ImportButton', { settle: false });
  const told = await phone.waitText(/加入$/);
  await phone.shot('20-link-imported');
  assert.ok(told, 'the import announces the new entry');
  await phone.page.waitForFunction(() => TesseraPage.stats.saves > 0);
  const stored = JSON.parse(await phone.readFile('KeysData0.json'));
  assert.equal(stored.jigsawData.length, 1);
  assert.equal(stored.jigsawData[0].key, key);
  assert.equal(stored.jigsawData[0].name, 'fish');

  // A reload does not import it again: the address has no link any more.
  await phone.reload();
  await phone.waitScene('Start', 'DrawButton');
});

test('a damaged link is refused with its reason, and nothing is imported', async () => {
  assert.ok(link, 'the first test made a link');
  const at = link.length - 20;
  const damaged = link.slice(0, at) + (link[at] === 'A' ? 'B' : 'A') + link.slice(at + 1);
  const phone = await phoneAt(damaged);
  assert.equal(new URL(phone.page.url()).hash, '');
  await giveName(phone, 'Cy');
  // The toast stands for two seconds of the library's opening: it is looked for at once.
  await phone.waitScene('Library', 'ImportButton', { settle: false });
  const told = await phone.waitText(/^密匙被错误修改$/);
  await phone.shot('21-link-damaged');
  assert.ok(told, 'the toast says the link was changed');
  const stored = JSON.parse(await phone.readFile('KeysData0.json'));
  assert.equal((stored.jigsawData || []).length, 0);
});
