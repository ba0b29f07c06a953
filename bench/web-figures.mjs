// The web edition's figures, side by side with the desktop's in one run (make bench-web):
//   - the page's whole download (build/web);
//   - the time from opening the page to its start button (download + compile), and from the tap
//     to the title's first frame, in headless Chromium;
//   - the level-16 headless frame cost: the same run in wasm (node) and native, and their ratio.
//   node bench/web-figures.mjs NATIVE_WAYMARK WEBDIR      (NODE_PATH: playwright-core)
import { spawnSync } from 'child_process';
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const { createServer } = require('../web/serve.js');
const [native, webDir] = process.argv.slice(2).map(p => path.resolve(p));

let total = 0;
for (const f of fs.readdirSync(webDir)) total += fs.statSync(path.join(webDir, f)).size;
console.log(`download: ${(total / 1e6).toFixed(1)} MB (${fs.readdirSync(webDir).join(', ')})`);

const server = createServer(webDir);
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'] });
const runs = [];
for (let i = 0; i < 3; ++i) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } });
  const titleShown = new Promise(resolve => page.on('console', m => {
    if (/Loading scene Title/.test(m.text())) resolve(Date.now());
  }));
  const opened = Date.now();
  await page.goto(`http://127.0.0.1:${server.address().port}/?lang=en`);
  await page.waitForSelector('#start:not([hidden])', { timeout: 120000 });
  const ready = Date.now();
  await page.click('#start');
  const title = await titleShown;
  await page.evaluate(() => new Promise(requestAnimationFrame)); // the title's first frame drawn
  runs.push({ load: ready - opened, title: Date.now() - ready });
  await page.close();
}
await browser.close();
server.close();
const median = k => runs.map(r => r[k]).sort((a, b) => a - b)[1];
console.log(`page open to start button: ${median('load')} ms; tap to the title's first frame: ${median('title')} ms ` +
            `(median of 3, headless Chromium, software WebGL)`);

// The same headless run of level 16 in both: its frame statistics, median frame time compared.
// --benchmark: the level views by itself, with no time limit; 2,400 frames are mostly viewing.
const args = ['--headless', '--scene', 'game', '--level', '16', '--benchmark', '--frames', '2400', '--seed', '1'];
function frameMs(cmd, cmdArgs, cwd) {
  const r = spawnSync(cmd, cmdArgs, { encoding: 'utf8', cwd });
  const m = /frame time ms: median ([\d.]+) mean ([\d.]+)/.exec(r.stdout || '');
  if (r.status !== 0 || !m) throw new Error(`${cmd} ${cmdArgs.join(' ')} gave no figures:\n${r.stdout}${r.stderr}`);
  return { median: Number(m[1]), mean: Number(m[2]) };
}
const nativeMs = frameMs(native, args);
const wasmMs = frameMs(process.execPath, [path.join(webDir, 'index.js'), ...args], webDir);
console.log(`level 16 headless frame, median (mean): native ${nativeMs.median.toFixed(3)} (${nativeMs.mean.toFixed(3)}) ms, ` +
            `wasm in node ${wasmMs.median.toFixed(3)} (${wasmMs.mean.toFixed(3)}) ms: ` +
            `${(wasmMs.median / nativeMs.median).toFixed(2)}× native by the median (a steady frame), ` +
            `${(wasmMs.mean / nativeMs.mean).toFixed(2)}× by the mean (with the level's building)`);
