// The browser test: plays the served game in headless Chromium as a player on a phone would,
// with real touches, and measures what the page costs.
//   node --experimental-websocket test-web.mjs URL OUT_DIR
// A fresh profile loads the page, agrees to the ad consent, opens the first world's map and
// plays its first level with drags from item to anvil (positions from the game's own dump);
// a reload must find the level done and the coins kept. Screenshots go to OUT_DIR (boot.png,
// level_play.png, level_complete.png, and failure.png when a step fails); the page's console
// goes to OUT_DIR/console.log. Prints the load time, the bytes downloaded and the frame
// times, and fails when the download is over its budget.
import { appendFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Browser, waitFor } from './devtools.mjs';
import { Game, find, shown } from './game.mjs';

const kDownloadBudget = 15 * 1000 * 1000;  // bytes a first visit may download

const [base, outDir] = process.argv.slice(2);
if (!base || !outDir) {
  console.error('usage: test-web.mjs URL OUT_DIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });
const consoleFile = join(outDir, 'console.log');
writeFileSync(consoleFile, '');
const step = (text) => console.log(`test-web: ${text}`);
// However a step hangs, the run ends: CI must not wait for its own time limit.
setTimeout(() => {
  console.error('test-web: FAILED: still running after 10 minutes');
  process.exit(1);
}, 10 * 60 * 1000).unref();

// Whatever the game logs as an error (a picture or sound that cannot be loaded, a failed
// write) fails the test, as does an exception in the page.
const pageErrors = [];
const browser = await Browser.open({
  scale: 2,  // a phone's screen has two or three pixels to the CSS pixel
  log: (line) => {
    appendFileSync(consoleFile, `${line}\n`);
    if (line.includes('[error]')) pageErrors.push(line);
  },
});
browser.on('Runtime.exceptionThrown', (p) => pageErrors.push(p.exceptionDetails.exception?.description ?? p.exceptionDetails.text));

// Bytes that crossed the network, by address (a fresh profile has nothing cached).
const urlOf = new Map();
const bytesOf = new Map();
browser.on('Network.responseReceived', (p) => urlOf.set(p.requestId, p.response.url));
browser.on('Network.loadingFinished', (p) => {
  const url = urlOf.get(p.requestId) ?? p.requestId;
  bytesOf.set(url, (bytesOf.get(url) ?? 0) + p.encodedDataLength);
});

// --- the game, seen through its automation entry --------------------------------------

const game = new Game(browser);
// Until the game has drawn its first frame (it downloads first), then held to the test's frames.
async function gameStarted() {
  const times = await waitFor('the first frame', async () => {
    try {
      const t = await game.frameTimes();
      return t.frames > 0 ? t : null;
    } catch { return null; }  // the game is still downloading
  }, 5 * 60 * 1000, 50);
  await game.hold();
  return times;
}
async function tapObject(name) {
  await game.tap(name);
  step(`tapped ${name}`);
}
async function dragObject(from, to, options) {
  await game.drag(from, to, options);
  step(`dragged ${from} onto ${to}`);
}
const waitGameTime = (seconds) => game.run(`wait ${seconds}`);

async function coinsShown() {
  const o = find(await game.dump(), 'textCoins');
  return o ? o.text : null;
}
// Until the balance on screen has counted up to the stored one.
async function waitCoinsShown(stored) {
  try {
    await game.until(`the balance on screen to show ${stored}`, (state) => find(state, 'textCoins')?.text === stored);
  } catch {
    throw new Error(`the screen shows ${await coinsShown()} coins, the database holds ${stored}`);
  }
}

// The state of the game's sound ("running", "suspended"), waited for. The browser changes it
// on its own, outside the game's frames.
async function waitSound(state, when) {
  const now = () => browser.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
  try {
    await waitFor(`the sound ${when}`, async () => (await now()) === state, 60000);
  } catch {
    throw new Error(`${when} the sound is ${await now()}, not ${state}`);
  }
}

// --- the test ------------------------------------------------------------------------

const figures = {};
const sql = (query) => game.sql(query);
const sqlValue = async (query) => (await game.sql(query))[0];

// A fresh profile (nothing cached) agrees to the consent, which must start the sound, and
// plays level 1 of world 0 with real touches. Returns the stored coins.
async function firstVisit() {
  step('first visit');
  await browser.go(`${base}?seed=3`);
  const first = await gameStarted();
  figures.firstFrameMs = first.firstFrameAt;
  await game.shown('btnConsentAgree');
  await browser.screenshot(join(outDir, 'boot.png'));
  figures.downloadBytes = [...bytesOf.values()].reduce((a, b) => a + b, 0);
  figures.downloads = Object.fromEntries([...bytesOf].map(([url, n]) => [url.replace(base, ''), n]));
  await tapObject('btnConsentAgree');
  // Browsers keep sound off until a gesture; the first touch must have started it.
  await waitSound('running', 'after the first touch');
  // A hidden tab stops the sound and a shown one starts it again (the page's own handler,
  // driven by a stand-in for the browser hiding the tab).
  const setHidden = (hidden) => browser.evaluate(`(() => {
    Object.defineProperty(document, 'hidden', { value: ${hidden}, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
  await setHidden(true);
  await waitSound('suspended', 'in a hidden tab');
  await setHidden(false);
  await waitSound('running', 'once the tab shows again');
  await browser.evaluate('delete document.hidden');

  await game.until('the menu', (state) => state.scene === 1);
  await tapObject('world0');
  // The world's first open of the day grants the daily reward, half a second (game time)
  // after the tap, over the map.
  await waitGameTime(1);
  if (find(await game.dump(), 'canvasRewarded')) {
    await tapObject('btnRewardClaim');
    await game.until('the reward panel to close', (state) => !find(state, 'canvasRewarded'));
  }
  await tapObject('1');

  await game.until('the level', (state) => state.scene === 2);
  const coinsBefore = Number(await sqlValue('select Coins from Settings'));
  await tapObject('btnTutorialNext');
  // The first level: chocolate and box make a chocolate box, which with a ribbon makes the gift.
  await dragObject('chocolate', 'anvil', {
    seconds: 0.6,
    beforeLift: () => browser.screenshot(join(outDir, 'level_play.png')),
  });
  // The tutorial moves on to the next item a moment after each drop, and a craft plays for
  // 2 s before the new item can go onto the anvil.
  await waitGameTime(0.6);
  await dragObject('box', 'anvil');
  await waitGameTime(2.5);
  await dragObject('chocolatebox', 'anvil', { seconds: 0.5 });
  await waitGameTime(0.6);
  await dragObject('ribbon', 'anvil');
  await game.shown('nextLevel', 30);
  await game.until('the level stored as done', async () => (await sqlValue('select IsDone from LevelEasy where Id = 1')) === '1');
  const stored = await sqlValue('select Coins from Settings');
  await waitCoinsShown(stored);
  await browser.screenshot(join(outDir, 'level_complete.png'));
  if (Number(stored) <= coinsBefore) throw new Error(`finishing the level paid nothing (${coinsBefore} -> ${stored})`);
  step(`level 1 done, ${stored} coins`);
  figures.frames = await game.frameTimes();
  await waitFor('the progress to be stored', () => browser.evaluate('Module.storageIdle && Module.storageIdle()'), 60000);
  return stored;
}

// A reload must find the consent answered, level 1 done and the coins kept, and the map
// must open its next pin; Escape (the phone's back key) takes the map back to the world cards.
async function expectProgressKept(stored, when) {
  await browser.go();
  await gameStarted();
  await game.until(`the menu ${when}`, (state) => state.scene === 1);
  if (find(await game.dump(), 'consentDialog')) throw new Error(`the consent was asked again ${when}`);
  const kept = await sqlValue('select IsDone from LevelEasy where Id = 1');
  if (kept !== '1') throw new Error(`${when} level 1 is ${kept === '0' ? 'not done' : 'missing'}`);
  const coins = await sqlValue('select Coins from Settings');
  if (coins !== stored) throw new Error(`${when} the database holds ${coins} coins, not ${stored}`);
  await waitCoinsShown(stored);
  await tapObject('world0');
  await game.shown('2');  // the next pin is open: the map knows level 1 is done
  step(`${when}: level 1 done, ${stored} coins`);
  await game.back();
  await game.until('the back key to close the map', (state) => !find(state, 'scrollRect0') && shown(find(state, 'world0')));
  step('Escape took the map back to the world cards');
}

try {
  await browser.send('Network.enable');
  const stored = await firstVisit();
  step('reload');
  await expectProgressKept(stored, 'after the reload');
  if (pageErrors.length) throw new Error(`the page reported: ${pageErrors[0]}`);

  const played = figures.frames;
  step(`first frame ${Math.round(figures.firstFrameMs)} ms after navigation`);
  step(`downloaded ${(figures.downloadBytes / 1e6).toFixed(2)} MB on the first visit (budget ${kDownloadBudget / 1e6} MB)`);
  for (const [url, n] of Object.entries(figures.downloads)) step(`  ${url || '/'} ${(n / 1e6).toFixed(2)} MB`);
  step(`frames ${played.frames}, work per frame mean ${played.meanMs.toFixed(2)} ms, p95 ${played.p95Ms.toFixed(2)} ms, max ${played.maxMs.toFixed(1)} ms`);
  writeFileSync(join(outDir, 'figures.json'), `${JSON.stringify(figures, null, 2)}\n`);
  if (figures.downloadBytes > kDownloadBudget) throw new Error(`the first visit downloads ${figures.downloadBytes} bytes, over the budget of ${kDownloadBudget}`);
  step('passed');
} catch (error) {
  console.error(`test-web: FAILED: ${error.message}`);
  try {
    await browser.screenshot(join(outDir, 'failure.png'));
    writeFileSync(join(outDir, 'failure-dump.json'), JSON.stringify(game.lastState ?? await game.dump()));
    console.error(`test-web: see ${join(outDir, 'failure.png')}, failure-dump.json and console.log`);
  } catch {}
  process.exitCode = 1;
} finally {
  await browser.close();
}
// Nothing of the browser may keep the run alive (a socket still closing, say).
process.exit(process.exitCode ?? 0);
