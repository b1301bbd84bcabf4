// Opens a page in headless Chromium over the DevTools protocol with a phone's viewport
// (360x800, touch) and runs steps on it, printing the page's console:
//   node --experimental-websocket browse.mjs URL STEP...
// with steps wait:MS, tap:X,Y (a real touch in CSS pixels), script:LINE (one automation
// line through the page's tinkerAnvil.run, printing its answer), eval:JS, reload, shot:FILE.png.
import { spawn } from 'node:child_process';
import { writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [url, ...steps] = process.argv.slice(2);
const port = 9300 + Math.floor(Math.random() * 500);
const profile = mkdtempSync(join(tmpdir(), 'ta-chromium-'));
const browser = spawn('chromium', ['--headless', '--no-sandbox', '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader', `--remote-debugging-port=${port}`, `--user-data-dir=${profile}`,
  'about:blank'], { stdio: 'ignore' });
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let target;
for (let i = 0; i < 100 && !target; ++i) {
  await sleep(100);
  try {
    const list = await (await fetch(`http://127.0.0.1:${port}/json`)).json();
    target = list.find((t) => t.type === 'page');
  } catch {}
}
if (!target) { browser.kill(); throw new Error('chromium did not start'); }
const ws = new WebSocket(target.webSocketDebuggerUrl);
await new Promise((r) => ws.addEventListener('open', r));
let next = 0;
const waiting = new Map();
ws.addEventListener('message', (m) => {
  const msg = JSON.parse(m.data);
  if (msg.id && waiting.has(msg.id)) { waiting.get(msg.id)(msg); waiting.delete(msg.id); }
  if (msg.method === 'Runtime.consoleAPICalled')
    console.log('console:', msg.params.args.map((a) => a.value ?? a.description).join(' '));
  if (msg.method === 'Runtime.exceptionThrown')
    console.log('exception:', msg.params.exceptionDetails.exception?.description ?? msg.params.exceptionDetails.text);
});
const send = (method, params = {}) => new Promise((r) => {
  const id = ++next;
  waiting.set(id, r);
  ws.send(JSON.stringify({ id, method, params }));
});
await send('Runtime.enable');
await send('Emulation.setDeviceMetricsOverride', { width: 360, height: 800, deviceScaleFactor: 1, mobile: true });
await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
await send('Page.navigate', { url });
for (const step of steps) {
  const [name, arg] = step.split(/:(.*)/s);
  if (name === 'wait') {
    await sleep(Number(arg));
  } else if (name === 'tap') {
    const [x, y] = arg.split(',').map(Number);
    await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await sleep(50);
    await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  } else if (name === 'script') {
    const answer = await send('Runtime.evaluate', { expression: `tinkerAnvil.run(${JSON.stringify(arg)})`, returnByValue: true });
    process.stdout.write(`> ${arg}\n${answer.result.result?.value ?? JSON.stringify(answer.result)}`);
  } else if (name === 'eval') {
    const answer = await send('Runtime.evaluate', { expression: arg, returnByValue: true });
    console.log(`> ${arg}\n${JSON.stringify(answer.result.result?.value ?? answer.result)}`);
  } else if (name === 'reload') {
    await send('Page.reload');
  } else if (name === 'shot') {
    const shot = await send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(arg, Buffer.from(shot.result.data, 'base64'));
    console.log(`screenshot written to ${arg}`);
  } else {
    console.error(`unknown step ${step}`);
    process.exitCode = 2;
  }
}
ws.close();
browser.kill();
