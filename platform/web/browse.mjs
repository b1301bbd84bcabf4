// Opens a page in headless Chromium with a phone's viewport (360x800, touch) and runs steps on
// it, printing the page's console:
//   node --experimental-websocket browse.mjs URL STEP...
// with steps wait:MS, tap:X,Y (a real touch in CSS pixels), script:LINE (one automation
// line through the page's tinkerAnvil.run, printing its answer), eval:JS, reload, shot:FILE.png.
import { Browser, sleep } from './devtools.mjs';

const [url, ...steps] = process.argv.slice(2);
const browser = await Browser.open();
try {
  await browser.go(url);
  for (const step of steps) {
    const [name, arg] = step.split(/:(.*)/s);
    if (name === 'wait') {
      await sleep(Number(arg));
    } else if (name === 'tap') {
      const [x, y] = arg.split(',').map(Number);
      await browser.tap(x, y);
    } else if (name === 'script') {
      process.stdout.write(`> ${arg}\n${await browser.evaluate(`tinkerAnvil.run(${JSON.stringify(arg)})`)}`);
    } else if (name === 'eval') {
      console.log(`> ${arg}\n${JSON.stringify(await browser.evaluate(arg))}`);
    } else if (name === 'reload') {
      await browser.go();
    } else if (name === 'shot') {
      await browser.screenshot(arg);
      console.log(`screenshot written to ${arg}`);
    } else {
      console.error(`unknown step ${step}`);
      process.exitCode = 2;
    }
  }
} finally {
  await browser.close();
}
process.exit(process.exitCode ?? 0);
