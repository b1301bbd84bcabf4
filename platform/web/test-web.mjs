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

const run = (line) => browser.evaluate(`tinkerAnvil.run(${JSON.stringify(line)})`);
async function sql(query) {
  const answer = await run(`sql ${query}`);
  const lines = answer.trimEnd().split('\n');
  if (lines.pop() !== 'ok') throw new Error(`sql ${query}: ${answer}`);
  return lines;
}
async function dump() {
  const answer = await run('dump -');
  return JSON.parse(answer.slice(0, answer.lastIndexOf('\nok')));
}
// The front active object of that name, or null.
const find = (state, name) => state.objects.filter((o) => o.active && o.name === name).pop() ?? null;
// Shown for real: fully faded in (and usable, for a button).
const shown = (o) => o && o.alpha >= 0.99 && o.interactable !== false;

// Game screen pixels (the letterboxed canvas the dump speaks of) to the page's CSS pixels.
async function toPage([x, y]) {
  const [left, top] = await browser.evaluate('(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top]; })()');
  const [px, py] = JSON.parse(await browser.evaluate(`Module.ccall('tinker_anvil_page_point', 'string', ['number', 'number'], [${x}, ${y}])`));
  return [left + px, top + py];
}
const centre = (o) => [o.rect[0] + o.rect[2] / 2, o.rect[1] + o.rect[3] / 2];

// Shown and standing still (panels slide in after they have faded in).
async function waitShown(name, timeoutMs = 20000) {
  let before = null;
  return waitFor(`"${name}" on screen`, async () => {
    const o = find(await dump(), name);
    const still = shown(o) && before !== null && o.rect.every((v, i) => Math.abs(v - before.rect[i]) < 0.5);
    before = shown(o) ? o : null;
    return still ? o : null;
  }, timeoutMs);
}
// What a press at the object's centre would reach: it or something inside it, once nothing
// lies over it (a panel still fading out, say).
async function waitReachable(name) {
  const o = await waitShown(name);
  await waitFor(`"${name}" to take a press`, async () => {
    const reached = (await run(`hit ${o.path}`)).split('\n')[0];
    return reached === o.path || reached.startsWith(`${o.path}/`);
  });
  return o;
}
async function tapObject(name) {
  const o = await waitReachable(name);
  await browser.tap(...await toPage(centre(o)));
  step(`tapped ${name}`);
}
async function dragObject(from, to, options) {
  const a = await waitShown(from), b = await waitShown(to);
  await browser.drag(await toPage(centre(a)), await toPage(centre(b)), options);
  step(`dragged ${from} onto ${to}`);
}
const scene = async () => (await dump()).scene;
// Until the game's clock has gone on by that many seconds.
async function waitGameTime(seconds) {
  const from = (await dump()).time;
  await waitFor(`${seconds} s of game time`, async () => (await dump()).time >= from + seconds);
}
const frameTimes = async () => JSON.parse(await browser.evaluate(`Module.ccall('tinker_anvil_frame_times', 'string', [], [])`));
const gameStarted = () => waitFor('the first frame', async () => {
  try {
    const t = await frameTimes();
    return t.frames > 0 ? t : null;
  } catch { return null; }  // the game is still downloading
}, 90000, 50);

async function coinsShown() {
  const o = find(await dump(), 'textCoins');
  return o ? o.text : null;
}
// Waits for the balance on screen to count up to the stored one.
async function waitCoinsShown(stored) {
  try {
    await waitFor(`the balance on screen to show ${stored}`, async () => (await coinsShown()) === stored, 20000, 250);
  } catch {
    throw new Error(`the screen shows ${await coinsShown()} coins, the database holds ${stored}`);
  }
}

// The state of the game's sound ("running", "suspended"), waited for.
async function waitSound(state, when) {
  const now = () => browser.evaluate("Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'");
  try {
    await waitFor(`the sound ${when}`, async () => (await now()) === state, 5000);
  } catch {
    throw new Error(`${when} the sound is ${await now()}, not ${state}`);
  }
}

// --- the test ------------------------------------------------------------------------

const figures = {};
try {
  await browser.send('Network.enable');

  step('first visit');
  await browser.go(`${base}?seed=3`);
  const first = await gameStarted();
  figures.firstFrameMs = first.firstFrameAt;
  await waitShown('btnConsentAgree');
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

  await waitFor('the menu', async () => (await scene()) === 1, 30000);
  await tapObject('world0');
  // The world's first open of the day grants the daily reward, half a second (game time)
  // after the tap, over the map.
  await waitGameTime(1);
  if (find(await dump(), 'canvasRewarded')) {
    await tapObject('btnRewardClaim');
    await waitFor('the reward panel to close', async () => !find(await dump(), 'canvasRewarded'));
  }
  await tapObject('1');

  await waitFor('the level', async () => (await scene()) === 2, 30000);
  const coinsBefore = Number((await sql('select Coins from Settings'))[0]);
  await tapObject('btnTutorialNext');
  // The first level: chocolate and box make a chocolate box, which with a ribbon makes the gift.
  await dragObject('chocolate', 'anvil', {
    ms: 600,
    beforeLift: () => browser.screenshot(join(outDir, 'level_play.png')),
  });
  // The tutorial moves on to the next item a moment after each drop, and a craft plays for
  // 2 s before the new item can go onto the anvil.
  await waitGameTime(0.6);
  await dragObject('box', 'anvil');
  await waitGameTime(2.5);
  await dragObject('chocolatebox', 'anvil', { ms: 500 });
  await waitGameTime(0.6);
  await dragObject('ribbon', 'anvil');
  await waitShown('nextLevel', 30000);
  await waitFor('the level stored as done', async () => (await sql('select IsDone from LevelEasy where Id = 1'))[0] === '1');
  const stored = (await sql('select Coins from Settings'))[0];
  await waitCoinsShown(stored);
  await browser.screenshot(join(outDir, 'level_complete.png'));
  if (Number(stored) <= coinsBefore) throw new Error(`finishing the level paid nothing (${coinsBefore} -> ${stored})`);
  step(`level 1 done, ${stored} coins`);
  const played = await frameTimes();
  figures.frames = played;

  step('reload');
  await waitFor('the progress to be stored', () => browser.evaluate('Module.storageIdle && Module.storageIdle()'), 10000);
  await browser.go();
  await gameStarted();
  await waitFor('the menu after the reload', async () => (await scene()) === 1, 30000);
  if (find(await dump(), 'consentDialog')) throw new Error('the consent was asked again after the reload');
  const kept = (await sql('select IsDone from LevelEasy where Id = 1'))[0];
  if (kept !== '1') throw new Error(`after the reload level 1 is ${kept === '0' ? 'not done' : 'missing'}`);
  if ((await sql('select Coins from Settings'))[0] !== stored) throw new Error('the coins were not kept over the reload');
  await waitCoinsShown(stored);
  await tapObject('world0');
  await waitShown('2');  // the next pin is open: the map knows level 1 is done
  step(`after the reload: level 1 done, ${stored} coins`);
  // Escape is the phone's back key: from a map back to the world cards.
  await browser.key('Escape', 27);
  await waitFor('the back key to close the map', async () => {
    const state = await dump();
    return !find(state, 'scrollRect0') && shown(find(state, 'world0'));
  });
  step('Escape took the map back to the world cards');
  if (pageErrors.length) throw new Error(`the page reported: ${pageErrors[0]}`);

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
    writeFileSync(join(outDir, 'failure-dump.json'), JSON.stringify(await dump()));
    console.error(`test-web: see ${join(outDir, 'failure.png')}, failure-dump.json and console.log`);
  } catch {}
  process.exitCode = 1;
} finally {
  await browser.close();
}
// Nothing of the browser may keep the run alive (a socket still closing, say).
process.exit(process.exitCode ?? 0);
