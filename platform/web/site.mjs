// Makes the folder a web server serves from the linked game and a content folder:
//   node site.mjs GAME_DIR CONTENT_DIR OUT_DIR [EARLIER_SITE]
// GAME_DIR holds index.js and index.wasm (the link's output); CONTENT_DIR is packed into
// index.data with Emscripten's file packager (content.js loads it). The game's files get the
// hash of their bytes in their names, so a page of one build can only ever load that build's
// files (a server that has moved on answers "not found" rather than a newer file); the build
// id, made from every file, names the service worker's cache. Every file that shrinks gets a
// Brotli and a gzip copy beside it (NAME.br, NAME.gz) for servers that send them as they are.
// Writes OUT_DIR/build.json: {"build": ID, "files": [what the service worker keeps]}.
// EARLIER_SITE, another folder made so, lends its compressed copies of the files both share
// (the same hashed name is the same bytes), which saves compressing them again.
import { execFileSync, spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, realpathSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, dirname, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const [gameDir, contentDir, outDir, earlierSite] = process.argv.slice(2);
if (!gameDir || !contentDir || !outDir) {
  console.error('usage: site.mjs GAME_DIR CONTENT_DIR OUT_DIR');
  process.exit(2);
}

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
const work = join(outDir, '.work');
mkdirSync(work);

// The content package: index.data and the script that loads it and mounts it at /content.
const emcc = realpathSync(execFileSync('which', ['emcc'], { encoding: 'utf8' }).trim());
const packager = spawnSync('python3', [join(dirname(emcc), 'tools', 'file_packager.py'), join(work, 'index.data'),
  '--preload', `${realpathSync(contentDir)}@/content`, `--js-output=${join(work, 'content.js')}`], { encoding: 'utf8' });
if (packager.status !== 0) throw new Error(`file_packager failed: ${packager.stderr}`);
// The packager names each package with a random id (unused here): the data's hash instead, so
// the same content makes the same build.
const loader = join(work, 'content.js');
const dataHash = hashOf(readFileSync(join(work, 'index.data')));
writeFileSync(loader, readFileSync(loader, 'utf8').replace(/"package_uuid": "[0-9a-f-]+"/, `"package_uuid": "${dataHash}"`));

// The game's files under their hashed names.
const named = {};
for (const [name, from] of [['content.js', work], ['index.data', work], ['index.js', gameDir], ['index.wasm', gameDir]]) {
  const bytes = readFileSync(join(from, name));
  const ext = extname(name);
  named[name] = `${basename(name, ext)}.${hashOf(bytes)}${ext}`;
  writeFileSync(join(outDir, named[name]), bytes);
}
rmSync(work, { recursive: true });

// Icons: the page's (SVG), home screens' (PNG at 180, 192 and 512) and a maskable one, whose
// picture keeps inside the middle 80 % that every launcher's mask leaves whole.
const icon = join(here, 'icon.svg');
copyFileSync(icon, join(outDir, 'icon.svg'));
const svg = readFileSync(icon, 'utf8');
const corner = /<rect width="192" height="192" rx="40" (fill="[^"]*")\/>/;
if (!corner.test(svg)) throw new Error('icon.svg: no rounded background to make the maskable icon of');
writeFileSync(join(outDir, 'maskable.svg'), svg.replace(corner, '<rect width="192" height="192" $1/><g transform="translate(96 96) scale(0.72) translate(-96 -96)">').replace('</svg>', '</g></svg>'));
const rsvg = (size, from, to) => execFileSync('rsvg-convert', ['-w', `${size}`, '-h', `${size}`, '-o', join(outDir, to), from]);
rsvg(180, icon, 'icon.png');
rsvg(192, icon, 'icon-192.png');
rsvg(512, icon, 'icon-512.png');
rsvg(512, join(outDir, 'maskable.svg'), 'icon-maskable-512.png');
rmSync(join(outDir, 'maskable.svg'));
copyFileSync(join(here, 'manifest.webmanifest'), join(outDir, 'manifest.webmanifest'));

// The build id covers every file the page may load; the page and the service worker carry it.
const kept = [...Object.values(named), 'icon.svg', 'icon.png', 'icon-192.png', 'icon-512.png',
  'icon-maskable-512.png', 'manifest.webmanifest'];
const build = hashOf(kept.map((f) => `${f}\n${hashOf(readFileSync(join(outDir, f)))}\n`).join('')
  + readFileSync(join(here, 'index.html')) + readFileSync(join(here, 'sw.js')));
const fill = (text, values) => text.replace(/@([a-z.]+)@/g, (all, key) => {
  if (!(key in values)) throw new Error(`no value for ${all}`);
  return values[key];
});
writeFileSync(join(outDir, 'index.html'), fill(readFileSync(join(here, 'index.html'), 'utf8'),
  { build, files: JSON.stringify(named), 'content.js': named['content.js'], 'index.js': named['index.js'] }));
const files = ['index.html', ...kept];
writeFileSync(join(outDir, 'sw.js'), fill(readFileSync(join(here, 'sw.js'), 'utf8'), { build, files: JSON.stringify(files) }));
writeFileSync(join(outDir, 'build.json'), `${JSON.stringify({ build, files })}\n`);

// Compressed copies, kept where they save something.
let plain = 0, packed = 0;
for (const name of readdirSync(outDir)) {
  if (!/\.(html|js|wasm|data|webmanifest|svg|json)$/.test(name)) continue;
  const bytes = readFileSync(join(outDir, name));
  if (earlierSite && /\.[0-9a-f]{12}\./.test(name) && existsSync(join(earlierSite, name))) {
    for (const ext of ['br', 'gz']) {
      if (existsSync(join(earlierSite, `${name}.${ext}`))) copyFileSync(join(earlierSite, `${name}.${ext}`), join(outDir, `${name}.${ext}`));
    }
    plain += bytes.length;
    packed += existsSync(join(outDir, `${name}.br`)) ? statSync(join(outDir, `${name}.br`)).size : bytes.length;
    continue;
  }
  // The content is mostly PNG, WebP and Ogg already: a quicker Brotli loses little there.
  const quality = name.endsWith('.data') ? 7 : constants.BROTLI_MAX_QUALITY;
  const br = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: quality, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  const gz = gzipSync(bytes, { level: 9 });
  if (br.length < bytes.length) writeFileSync(join(outDir, `${name}.br`), br);
  if (gz.length < bytes.length) writeFileSync(join(outDir, `${name}.gz`), gz);
  plain += bytes.length;
  packed += Math.min(bytes.length, br.length);
}
if (!existsSync(join(outDir, 'index.html'))) throw new Error('no page written');
console.log(`Site ${outDir}: build ${build}, ${(plain / 1e6).toFixed(2)} MB, ${(packed / 1e6).toFixed(2)} MB with Brotli`);
