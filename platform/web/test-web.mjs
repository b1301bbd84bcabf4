// The browser test: plays the served game in headless Chromium as a player on a phone would,
// with real touches, takes it offline and through an update, and measures what the page costs.
//   node --experimental-websocket test-web.mjs SITE_A SITE_B OUT_DIR
// SITE_A and SITE_B are two builds made by site.mjs, B with a higher content version; the test
// serves them itself (serve.mjs). A fresh profile loads A, agrees to the ad consent, opens the
// first world's map and plays its first level with drags from item to anvil (positions from
// the game's own dump). On the way, at the phone's 360x800 CSS px, the game must fill the page
// with no bars, and the page's safe-area insets must reach it. Chromium must find the page installable. With the network off a
// reload must start the game from its offline copy with the level done and the coins kept, and
// open level 2; then B is served, and a reload must run B with the progress carried into B's
// content; a reload asking for reduced motion must start the game calm. The test holds the browser's frames and steps the game itself, so every wait is on
// the game's own clock and state. Screenshots go to OUT_DIR (boot.png, level_play.png,
// level_complete.png, and failure.png when a step fails); the page's console goes to
// OUT_DIR/console.log. Prints the load time, the bytes the first visit moved over the network
// and the frame times, and fails when the first visit is over its budget.
import { appendFileSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Browser, waitFor } from './devtools.mjs';
import { Game, find, shown } from './game.mjs';
import { progressFileRound } from './progress-file.mjs';
import { serve } from './serve.mjs';

const kFirstVisitBudget = 6 * 1000 * 1000;  // bytes a first visit may move, offline copy included

const [siteA, siteB, outDir] = process.argv.slice(2);
if (!siteA || !siteB || !outDir) {
  console.error('usage: test-web.mjs SITE_A SITE_B OUT_DIR');
  process.exit(2);
}
const buildOf = (site) => JSON.parse(readFileSync(join(site, 'build.json'), 'utf8'));
const [buildA, buildB] = [buildOf(siteA), buildOf(siteB)];
mkdirSync(outDir, { recursive: true });
const consoleFile = join(outDir, 'console.log');
writeFileSync(consoleFile, '');
const step = (text) => console.log(`test-web: ${text}`);
// However a step hangs, the run ends: CI must not wait for its own time limit.
setTimeout(() => {
  console.error('test-web: FAILED: still running after 10 minutes');
  process.exit(1);
}, 10 * 60 * 1000).unref();

const server = await serve(siteA);
const base = server.url;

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

// Bytes that crossed the network by address, as Chromium counts them (the server counts the total).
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

// --- the page's shape ----------------------------------------------------------------

const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 1);
const covers = (outer, inner) => outer[0] <= inner[0] + 0.5 && outer[1] <= inner[1] + 0.5
  && outer[0] + outer[2] >= inner[0] + inner[2] - 0.5 && outer[1] + outer[3] >= inner[1] + inner[3] - 0.5;

// The game draws the whole page in the page's shape: the canvas covers the viewport, the
// game's screen (its root canvas in the dump) maps onto all of it and the background covers
// that screen, so no bars show at the sides or above and below.
async function expectNoBars() {
  const [vw, vh] = await browser.evaluate('[innerWidth, innerHeight]');
  const box = await browser.evaluate('(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()');
  if (!near(box, [0, 0, vw, vh])) throw new Error(`the canvas is ${box.join(', ')} in a ${vw}x${vh} page`);
  const state = await game.dump();
  const screen = state.objects.find((o) => o.path === 'Canvas');
  const [x, y, w, h] = screen.rect;
  const from = await game.toPage([x, y]), to = await game.toPage([x + w, y + h]);
  if (!near([...from, ...to], [0, 0, vw, vh])) throw new Error(`the game's ${w}x${h} screen shows at ${from} to ${to} of a ${vw}x${vh} page: bars`);
  const background = find(state, 'background');
  if (!background || !covers(background.rect, screen.rect)) throw new Error(`the background (${background?.rect}) leaves part of the screen unpainted`);
  step(`no bars at ${vw}x${vh} CSS px: the game's ${w}x${h} screen fills the page`);
}

// The page's env(safe-area-inset-*) reaches the game: a notch of 30 CSS px moves the menu's
// gear below it, and its end puts the gear back.
async function expectSafeEdges() {
  const gear = async () => find(await game.dump(), 'btnSettings');
  const before = await gear();
  const insets = async (padding) => {
    await browser.evaluate(`(() => { document.getElementById('safeArea').style.padding = '${padding}'; sendSafeArea(); })()`);
    await game.frames(2);
  };
  await insets('30px 0px 20px 0px');
  const moved = await gear();
  const [, top] = await game.toPage([moved.rect[0], moved.rect[1]]);
  if (top < 30) throw new Error(`with a 30 px notch the gear's top edge is at ${top} CSS px`);
  await insets('');
  const back = await gear();
  if (!near(back.rect, before.rect)) throw new Error(`without the notch the gear stands at ${back.rect}, not ${before.rect}`);
  step(`a 30 px notch moved the gear to ${Math.round(top)} CSS px from the top, and back`);
}

// --- the page's offline copy --------------------------------------------------------

// The service worker's caches of the game: {name: [file, ...]}.
const offlineCopies = async () => JSON.parse(await browser.evaluate(`(async () => {
  const copies = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    copies[name] = (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1));
  }
  return JSON.stringify(copies);
})()`));
// Until the offline copy is this build's alone, whole, and the page is under its worker.
// Each copy kept meanwhile must be whole too: all files of one build or none.
async function waitOfflineCopy(build) {
  const whole = (files, of) => of.files.every((f) => files.includes(f));
  await waitFor(`the offline copy of build ${build.build}`, async () => {
    const copies = await offlineCopies();
    for (const [name, files] of Object.entries(copies)) {
      const of = [buildA, buildB].find((b) => name === `tinker-anvil-${b.build}`);
      // A cache being filled shows none of its files until all have come.
      if (of && files.length > 0 && !whole(files, of)) throw new Error(`the offline copy ${name} holds only ${files.length} of ${of.files.length} files`);
    }
    const names = Object.keys(copies);
    return names.length === 1 && names[0] === `tinker-anvil-${build.build}` && whole(copies[names[0]], build)
      && browser.evaluate('!!navigator.serviceWorker.controller');
  }, 120000);
}

// --- the test ------------------------------------------------------------------------

const figures = {};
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
  // The first visit ends with the offline copy made.
  await waitOfflineCopy(buildA);
  figures.firstVisitBytes = server.bytesSent();
  figures.downloads = Object.fromEntries([...bytesOf].map(([url, n]) => [url.replace(base, ''), n]));
  step(`the offline copy of build ${buildA.build} is made`);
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
  await game.still('btnSettings');
  await expectNoBars();
  await expectSafeEdges();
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
  // What frames cost at the browser's own pace: 180 of them over the finished level.
  const before = (await game.frameTimes()).frames;
  await game.release();
  await waitFor('180 frames at the browser\'s pace', async () => (await game.frameTimes()).frames >= before + 180, 5 * 60 * 1000);
  await game.hold();
  figures.frames = await game.frameTimes();
  await waitFor('the progress to be stored', () => browser.evaluate('Module.storageIdle && Module.storageIdle()'), 60000);
  return stored;
}

// Chromium's own verdict on the page as an app (manifest, icons, service worker).
async function expectInstallable() {
  const { installabilityErrors } = await browser.send('Page.getInstallabilityErrors');
  if (installabilityErrors.length) {
    throw new Error(`Chromium finds the page not installable: ${installabilityErrors.map((e) => e.errorId).join(', ')}`);
  }
  const { errors } = await browser.send('Page.getAppManifest');
  if (errors.length) throw new Error(`the manifest has errors: ${errors.map((e) => e.message).join('; ')}`);
  step('Chromium finds the page installable');
}

// The network off, both in Chromium and at the server, which drops every connection.
async function setNetwork(up) {
  server.setOnline(up);
  await browser.send('Network.emulateNetworkConditions', { offline: !up, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
}

// A reload must find the consent answered, level 1 done and the coins kept, and the map must
// open its next pin; Escape (the phone's back key) takes the map back to the world cards.
async function reloadKeepsProgress(stored, when) {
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
}

// The page's build and the game files it loaded, each of which must belong to that build.
async function expectOneBuild(build, when) {
  const page = await browser.evaluate('site.build');
  if (page !== build.build) throw new Error(`${when} the page is of build ${page}, not ${build.build}`);
  const loaded = await browser.evaluate(`performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname.slice(1))`);
  const foreign = loaded.filter((f) => /\.[0-9a-f]{12}\./.test(f) && !build.files.includes(f));
  if (foreign.length) throw new Error(`${when} the page of build ${build.build} loaded ${foreign.join(', ')}`);
}

try {
  await browser.send('Network.enable');
  const stored = await firstVisit();
  await expectInstallable();

  step('offline reload');
  await setNetwork(false);
  await reloadKeepsProgress(stored, 'offline');
  await expectOneBuild(buildA, 'offline');
  await tapObject('2');
  await game.until('level 2 offline', (state) => state.scene === 2 && shown(find(state, 'anvil')));
  step('level 2 opens offline');

  step(`update: build ${buildB.build} served, a reload`);
  const versionA = Number(await sqlValue('select Version from Settings'));
  server.serveFrom(siteB);
  await setNetwork(true);
  await reloadKeepsProgress(stored, 'after the update');
  await expectOneBuild(buildB, 'after the update');
  const versionB = Number(await sqlValue('select Version from Settings'));
  if (versionB <= versionA) throw new Error(`after the update the stored content version is ${versionB}, still ${versionA}`);
  await waitOfflineCopy(buildB);
  step(`after the update: content version ${versionA} -> ${versionB}, the offline copy is build ${buildB.build}'s alone`);
  await game.back();
  await game.until('the back key to close the map', (state) => !find(state, 'scrollRect0') && shown(find(state, 'world0')));
  step('Escape took the map back to the world cards');
  await progressFileRound({ browser, game, outDir, step, stored });
  // A system that asks for less motion: until the player chooses, the game starts calm, as
  // the settings' switch shows (lit, not dimmed).
  await browser.send('Emulation.setEmulatedMedia', { features: [{ name: 'prefers-reduced-motion', value: 'reduce' }] });
  await browser.go();
  await gameStarted();
  await game.until('the menu with less motion asked for', (state) => state.scene === 1);
  await tapObject('btnSettings');
  await game.until('calm motion lit in the settings', (state) => {
    const button = find(state, 'btnReduceMotion');
    return shown(button) && button.picture === 'ui/btn_reduce_motion' && button.pictureAlpha === undefined;
  });
  step('the system asks for reduced motion: the game starts with calm motion on');
  if (pageErrors.length) throw new Error(`the page reported: ${pageErrors[0]}`);

  const played = figures.frames;
  step(`first frame ${Math.round(figures.firstFrameMs)} ms after navigation`);
  step(`the first visit moved ${(figures.firstVisitBytes / 1e6).toFixed(2)} MB over the network, offline copy included (budget ${kFirstVisitBudget / 1e6} MB)`);
  for (const [url, n] of Object.entries(figures.downloads)) step(`  ${url || '/'} ${(n / 1e6).toFixed(3)} MB`);
  step(`frames ${played.frames}, work per frame mean ${played.meanMs.toFixed(2)} ms, p95 ${played.p95Ms.toFixed(2)} ms, max ${played.maxMs.toFixed(1)} ms`);
  writeFileSync(join(outDir, 'figures.json'), `${JSON.stringify(figures, null, 2)}\n`);
  if (figures.firstVisitBytes > kFirstVisitBudget) throw new Error(`the first visit moved ${figures.firstVisitBytes} bytes, over the budget of ${kFirstVisitBudget}`);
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
  await server.close();
}
// Nothing of the browser may keep the run alive (a socket still closing, say).
process.exit(process.exitCode ?? 0);
