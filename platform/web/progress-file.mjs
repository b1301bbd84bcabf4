// The browser test's progress file round: the settings save the progress as a download, the
// browser's file dialog brings it back in, the question shows, and the load keeps the coins;
// a file of another program is refused with nothing changed. Every wait is on the game's
// own frames.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { waitFor } from './devtools.mjs';
import { find, shown } from './game.mjs';

const kFileName = 'tinker-anvil-progress.txt';

export async function progressFileRound({ browser, game, outDir, step, stored }) {
  const downloads = resolve(outDir, 'downloads');
  await browser.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await browser.send('Page.setInterceptFileChooserDialog', { enabled: true });
  await browser.send('DOM.enable');
  const sqlValue = async (query) => (await game.sql(query))[0];
  const settled = (name) => game.until(`"${name}" to show`, (state) => shown(find(state, name)));

  await game.tap('btnSettings');
  await settled('btnSaveProgress');
  await game.tap('btnSaveProgress');
  await settled('btnProgressNoticeOk');
  const saved = join(downloads, kFileName);
  await waitFor('the download', () => existsSync(saved), 30000);
  const bytes = readFileSync(saved, 'utf8');
  if (!bytes.startsWith('TinkerAnvilProgress\t1\n')) throw new Error(`the download is no progress file: ${bytes.slice(0, 40)}`);
  step(`the progress downloaded as ${kFileName} (${bytes.length} bytes)`);
  await game.tap('btnProgressNoticeOk');

  // The browser's own file dialog, answered with `file`.
  async function pick(file) {
    const opened = browser.once('Page.fileChooserOpened');
    await game.tap('btnLoadProgress');
    const { backendNodeId } = await opened;
    await browser.send('DOM.setFileInputFiles', { files: [file], backendNodeId });
  }

  const foreign = resolve(outDir, 'notes.txt');
  writeFileSync(foreign, 'coins = 99999\n');
  await pick(foreign);
  await settled('btnProgressNoticeOk');
  const told = find(await game.dump(), 'progressNoticeText')?.text ?? '';
  if (!told.startsWith('This is not a Tinker Anvil progress file')) throw new Error(`a foreign file was told as "${told}"`);
  if ((await sqlValue('select Coins from Settings')) !== stored) throw new Error('a refused file changed the coins');
  await game.tap('btnProgressNoticeOk');
  step('a file of another program is refused with nothing changed');

  await pick(saved);
  await settled('btnProgressLoad');
  await browser.screenshot(join(outDir, 'progress_confirm.png'));
  await game.tap('btnProgressLoad');
  await settled('btnProgressNoticeOk');
  if ((await sqlValue('select Coins from Settings')) !== stored) throw new Error('the loaded file lost the coins');
  await game.tap('btnProgressNoticeOk');
  await game.until('the menu on the loaded progress', (state) => state.scene === 1 && shown(find(state, 'world0')));
  step(`the downloaded file loads back through the file dialog with ${stored} coins`);
}
