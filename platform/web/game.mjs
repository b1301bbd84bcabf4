// The game in the page, seen through its automation entry (tinkerAnvil.run, docs/automation.md),
// for the browser test. Once `hold()` has stopped the browser's own frames, the game moves
// only by the frames the test steps: every wait counts the game's frames, and a touch lands
// where the last dump said the object is, since nothing can move in between. That makes a
// run the same on a fast machine and on a busy one; only its wall-clock time differs.
import { waitFor } from './devtools.mjs';

const kFramesPerLook = 6;  // frames stepped between two looks at the state (0.1 s of game time)

// The front active object of that name, or null.
export const find = (state, name) => state.objects.filter((o) => o.active && o.name === name).pop() ?? null;
// Shown for real: fully faded in (and usable, for a button).
export const shown = (o) => o && o.alpha >= 0.99 && o.interactable !== false;
const centre = (o) => [o.rect[0] + o.rect[2] / 2, o.rect[1] + o.rect[3] / 2];

export class Game {
  constructor(browser) {
    this.browser = browser;
  }

  // One script line; its output, without the closing "ok" (a failure throws).
  async run(line) {
    const answer = await this.browser.evaluate(`tinkerAnvil.run(${JSON.stringify(line)})`);
    const end = answer.lastIndexOf('ok\n');
    if (end === -1 || end !== answer.length - 3) throw new Error(`${line}: ${answer.trim()}`);
    return answer.slice(0, end);
  }

  async sql(query) {
    return (await this.run(`sql ${query}`)).split('\n').filter((l) => l !== '');
  }

  async dump() {
    return JSON.parse(await this.run('dump -'));
  }

  async frames(n) {
    await this.run(`frames ${n}`);
  }

  // Stops the browser's frames: from here on only the test's steps move the game. Also
  // counts the touches and keys the page has received, for `input`.
  async hold() {
    await this.browser.evaluate(`(() => {
      Module.pauseMainLoop();
      if (window.testInputs !== undefined) return;
      window.testInputs = 0;
      for (const name of ['touchstart', 'touchmove', 'touchend', 'keydown', 'keyup'])
        document.addEventListener(name, () => ++window.testInputs, { capture: true, passive: true });
    })()`);
    this.inputsSent = 0;
  }

  // Sends one touch or key (`send` calls the browser) and waits until the page has received
  // it: Chromium may answer before the page has seen a touch, and a frame stepped in between
  // would miss it.
  async input(send) {
    const sent = ++this.inputsSent;
    await send();
    await waitFor('the page to receive a touch or key', async () => (await this.browser.evaluate('window.testInputs')) >= sent, 60000, 5);
  }
  touch(type, x, y) {
    return this.input(() => this.browser.touch(type, x, y));
  }

  // Gives the frames back to the browser (a player's pace).
  async release() {
    await this.browser.evaluate('Module.resumeMainLoop()');
  }

  // Steps frames until `check(state)` (may be async) gives a value, which it returns; fails
  // after `seconds` of game time.
  async until(what, check, seconds = 20) {
    let state = await this.dump();
    const end = state.time + seconds;
    for (;;) {
      const value = await check(state);
      if (value) return value;
      if (state.time > end) {
        this.lastState = state;
        throw new Error(`waited ${seconds} s of game time for ${what}`);
      }
      await this.frames(kFramesPerLook);
      state = await this.dump();
    }
  }

  // Until the object is fully shown and has stood still for two looks in a row (0.2 s of
  // game time: a panel that bounces in passes one spot twice, never three times), and
  // `also(o)` holds.
  async still(name, seconds, also = async () => true) {
    const seen = [];
    return this.until(`"${name}" to stand still${also.what ?? ''}`, async (state) => {
      const o = find(state, name);
      seen.push(shown(o) ? o.rect : null);
      const [a, b, c] = seen.slice(-3);
      const same = (r) => r && c.every((v, i) => Math.abs(v - r[i]) < 0.5);
      return c && same(a) && same(b) && (await also(o)) ? o : null;
    }, seconds);
  }

  // As `still`, and a press at its centre would reach it or something inside it (nothing
  // else lies over it, a panel still fading out say).
  async reachable(name, seconds) {
    const takesPress = async (o) => {
      const reached = (await this.run(`hit ${o.path}`)).split('\n')[0];
      return reached === o.path || reached.startsWith(`${o.path}/`);
    };
    takesPress.what = ' and take a press';
    return this.still(name, seconds, takesPress);
  }

  async shown(name, seconds) {
    return this.until(`"${name}" on screen`, (state) => {
      const o = find(state, name);
      return shown(o) ? o : null;
    }, seconds);
  }

  // Game screen pixels (the canvas the dump speaks of) to the page's CSS pixels.
  async toPage([x, y]) {
    const [left, top] = await this.browser.evaluate(
      '(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top]; })()');
    const [px, py] = JSON.parse(await this.browser.evaluate(
      `Module.ccall('tinker_anvil_page_point', 'string', ['number', 'number'], [${x}, ${y}])`));
    return [left + px, top + py];
  }

  // A real finger down and up again on the object, a frame apart.
  async tap(name) {
    const at = await this.toPage(centre(await this.reachable(name)));
    await this.touch('touchStart', ...at);
    await this.frames(1);
    await this.touch('touchEnd', ...at);
    await this.frames(1);
  }

  // A real finger from one object's centre to another's, one move per frame over `seconds`
  // of game time; `beforeLift` runs while it is still down at the end.
  async drag(from, to, { seconds = 0.4, beforeLift } = {}) {
    const a = await this.toPage(centre(await this.still(from)));
    const b = await this.toPage(centre(await this.shown(to)));
    await this.touch('touchStart', ...a);
    await this.frames(3);
    const steps = Math.max(1, Math.round(seconds * 60));
    for (let i = 1; i <= steps; ++i) {
      await this.touch('touchMove', a[0] + ((b[0] - a[0]) * i) / steps, a[1] + ((b[1] - a[1]) * i) / steps);
      await this.frames(1);
    }
    await this.frames(5);
    if (beforeLift) await beforeLift();
    await this.touch('touchEnd', ...b);
    await this.frames(1);
  }

  // The back key, pressed and let go a frame apart.
  async back() {
    await this.input(() => this.browser.keyEvent('rawKeyDown', 'Escape', 27));
    await this.frames(1);
    await this.input(() => this.browser.keyEvent('keyUp', 'Escape', 27));
    await this.frames(1);
  }

  async frameTimes() {
    return JSON.parse(await this.browser.evaluate(`Module.ccall('tinker_anvil_frame_times', 'string', [], [])`));
  }
}
