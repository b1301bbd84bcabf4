// A small client of Chromium's DevTools protocol: starts Debian's headless Chromium with a
// phone's viewport (360x800, touch; `scale` device pixels to the CSS pixel) and drives the
// game's page with real touches. Used by browse.mjs (steps from the command line) and
// test-web.mjs (the browser test).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `check` (async, returning a value or something falsy) until it gives a value.
export async function waitFor(what, check, timeoutMs = 20000, everyMs = 100) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what}`);
    await sleep(everyMs);
  }
}

export class Browser {
  // Starts Chromium on a fresh profile; `log(line)` receives the page's console and errors.
  static async open({ width = 360, height = 800, scale = 1, log = (line) => console.log(line) } = {}) {
    if (typeof WebSocket === 'undefined')
      throw new Error('this Node.js has no WebSocket: run it with --experimental-websocket (Node 20) or use Node 22+');
    const profile = mkdtempSync(join(tmpdir(), 'ta-chromium-'));
    const process_ = spawn('chromium', ['--headless', '--no-sandbox', '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader', '--mute-audio', '--no-first-run', '--no-default-browser-check',
      '--remote-debugging-port=0', `--user-data-dir=${profile}`, 'about:blank'], { stdio: 'ignore' });
    const exited = new Promise((resolve) => process_.on('exit', resolve));
    // Chromium writes the port it chose into the profile.
    let port;
    try {
      port = await waitFor('chromium to start', () => {
        try { return readFileSync(join(profile, 'DevToolsActivePort'), 'utf8').split('\n')[0]; } catch { return null; }
      }, 30000);
    } catch (error) {
      process_.kill();
      rmSync(profile, { recursive: true, force: true });
      throw error;
    }
    const page = await waitFor('the first tab', async () => {
      try {
        const list = await (await fetch(`http://127.0.0.1:${port}/json`)).json();
        return list.find((t) => t.type === 'page');
      } catch { return null; }
    }, 30000);
    const browser = new Browser(process_, exited, profile, log);
    await browser.connect(page.webSocketDebuggerUrl);
    await browser.send('Runtime.enable');
    await browser.send('Page.enable');
    await browser.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
    await browser.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    return browser;
  }

  constructor(process_, exited, profile, log) {
    this.process = process_;
    this.exited = exited;
    this.profile = profile;
    this.log = log;
    this.next = 0;
    this.waiting = new Map();
    this.listeners = new Map();
  }

  async connect(url) {
    this.ws = new WebSocket(url);
    await new Promise((resolve, reject) => {
      this.ws.addEventListener('open', resolve);
      this.ws.addEventListener('error', () => reject(new Error('cannot reach chromium')));
    });
    this.ws.addEventListener('message', (m) => this.receive(JSON.parse(m.data)));
  }

  receive(msg) {
    if (msg.id && this.waiting.has(msg.id)) {
      const { resolve, reject, method } = this.waiting.get(msg.id);
      this.waiting.delete(msg.id);
      if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
      else resolve(msg.result);
      return;
    }
    if (msg.method === 'Runtime.consoleAPICalled')
      this.log(`console: ${msg.params.args.map((a) => a.value ?? a.description).join(' ')}`);
    if (msg.method === 'Runtime.exceptionThrown')
      this.log(`exception: ${msg.params.exceptionDetails.exception?.description ?? msg.params.exceptionDetails.text}`);
    for (const listener of this.listeners.get(msg.method) ?? []) listener(msg.params);
  }

  on(method, listener) {
    if (!this.listeners.has(method)) this.listeners.set(method, []);
    this.listeners.get(method).push(listener);
  }

  once(method) {
    return new Promise((resolve) => {
      const listener = (params) => {
        this.listeners.set(method, this.listeners.get(method).filter((l) => l !== listener));
        resolve(params);
      };
      this.on(method, listener);
    });
  }

  // One protocol call; a page that stops answering (a hung game) fails it after a minute.
  send(method, params = {}) {
    return new Promise((resolve, reject) => {
      const id = ++this.next;
      const timer = setTimeout(() => {
        this.waiting.delete(id);
        reject(new Error(`${method}: no answer from chromium in 60 s`));
      }, 60000);
      const settle = (done) => (value) => { clearTimeout(timer); done(value); };
      this.waiting.set(id, { resolve: settle(resolve), reject: settle(reject), method });
      this.ws.send(JSON.stringify({ id, method, params }));
    });
  }

  // Navigates (or reloads) and waits for the page's load event.
  async go(url) {
    const loaded = this.once('Page.loadEventFired');
    if (url) await this.send('Page.navigate', { url });
    else await this.send('Page.reload');
    await Promise.race([loaded, sleep(60000).then(() => { throw new Error('the page did not load in 60 s'); })]);
  }

  // The value of a JavaScript expression in the page (awaited when it is a promise).
  async evaluate(expression) {
    const answer = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (answer.exceptionDetails)
      throw new Error(`${expression}: ${answer.exceptionDetails.exception?.description ?? answer.exceptionDetails.text}`);
    return answer.result.value;
  }

  async touch(type, x, y) {
    await this.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  }

  // A finger down and up again at a point in CSS pixels.
  async tap(x, y) {
    await this.touch('touchStart', x, y);
    await sleep(60);
    await this.touch('touchEnd', x, y);
  }

  // One key event ('rawKeyDown', 'keyUp') by the key's DOM name and Windows key code ('Escape', 27).
  async keyEvent(type, key, keyCode) {
    await this.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode });
  }

  async screenshot(file) {
    const shot = await this.send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(file, Buffer.from(shot.data, 'base64'));
  }

  async close() {
    try { this.ws?.close(); } catch {}
    this.process.kill();
    await Promise.race([this.exited, sleep(5000)]);
    // On a busy machine Chromium may still be writing its profile: try again for a while.
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}
