// The headset's immersive session in headless Chromium (playwright-core):
//   node xr-test.mjs WEBDIR WORKDIR ARTIFACTS      (tests/web/run sets it up)
// Headless Chromium has WebXR but no headset (isSessionSupported('immersive-vr') is false) and
// the DevTools protocol emulates none, so the page is asked (headset-desktop) to offer the
// polyfill's phone viewer on the desktop too, whose head is the phone's orientation sensor: the
// protocol's sensor override turns it. The test enters the session through the page's button,
// sees both eyes drawn into the session's layer, turns the head, ends the session and sees the
// page come back. Each check prints "ok - ..." or "not ok - ..."; the run ends with "N passed, N failed".
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { decodePng, difference } from './png.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const { createServer } = require('../../web/serve.js');

const [webDir, work, artifacts] = process.argv.slice(2);
const kTimeout = 300000; // loading and a level in software WebGL on a busy machine (a guard, not a goal)
let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) ++passed; else ++failed;
  console.log(`${ok ? 'ok' : 'not ok'} - ${what}${detail ? ` (${detail})` : ''}`);
}

// The phone's relative orientation sensor as the polyfill reads it: its pose is the sensor's
// quaternion turned by a fixed quarter turn about x then z, so the sensor reading of a head
// turned `yaw` degrees left (about the vertical) is that turn taken back out.
function mul(a, b) {
  return [a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1], a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
          a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3], a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]];
}
const about = (axis, degrees) => {
  const h = (degrees * Math.PI) / 360, s = Math.sin(h);
  return [axis[0] * s, axis[1] * s, axis[2] * s, Math.cos(h)];
};
const headSensor = yaw => mul(mul(about([0, 0, 1], -90), about([1, 0, 0], 90)), about([0, 1, 0], yaw));

const server = createServer(webDir);
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;
const context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
  executablePath: '/usr/bin/chromium', headless: true, viewport: { width: 1280, height: 720 }, locale: 'en-US',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-first-run'],
});
await context.grantPermissions(['accelerometer', 'gyroscope', 'magnetometer'], { origin: base });
const page = context.pages()[0] || await context.newPage();
const log = [];
page.on('console', m => log.push(`${m.type()}: ${m.text()}`));
page.on('pageerror', e => log.push(`pageerror: ${e.message}`));
const cdp = await context.newCDPSession(page);
let sensor = true;
try {
  await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'relative-orientation' });
} catch (e) {
  sensor = false;
  console.log(`# no sensor override in this Chromium (${e.message})`);
}
const look = yaw => sensor && cdp.send('Emulation.setSensorOverrideReadings', {
  type: 'relative-orientation', reading: { quaternion: (([x, y, z, w]) => ({ x, y, z, w }))(headSensor(yaw)) } });

const shot = async name => {
  const file = path.join(artifacts, `xr-${name}.png`);
  await page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
};
// Waits until the session has driven `more` frames beyond now.
const frames = async more => {
  const target = (await page.evaluate(() => Headset.frames())) + more;
  await page.waitForFunction(n => Headset.frames() >= n, target, { timeout: kTimeout });
};
// How far a picture is from one flat colour: the mean distance of its pixels from their mean.
function spread(img, x0, width) {
  let sum = [0, 0, 0], n = 0;
  const at = (x, y) => (y * img.width + x) * 4;
  for (let y = 0; y < img.height; y += 2) for (let x = x0; x < x0 + width; x += 2) {
    for (let c = 0; c < 3; ++c) sum[c] += img.rgba[at(x, y) + c];
    ++n;
  }
  const mean = sum.map(s => s / n);
  let d = 0;
  for (let y = 0; y < img.height; y += 2) for (let x = x0; x < x0 + width; x += 2)
    for (let c = 0; c < 3; ++c) d += Math.abs(img.rgba[at(x, y) + c] - mean[c]);
  return d / n / 3;
}

try {
  // 1. The flat page offers the headset, and its button opens the game in the viewer.
  await look(0);
  await page.goto(base + '?' + new URLSearchParams({ lang: 'en', scene: 'game', level: '3', 'headset-desktop': '1' }));
  const offered = await page.waitForSelector('#headset:not([hidden])', { timeout: kTimeout }).then(() => true, () => false);
  check(offered && await page.evaluate(() => document.getElementById('viewer').hidden),
        'the page offers the VR headset where a session is offered, in place of the side-by-side viewer');
  await page.click('#headset');
  await page.waitForURL(/viewer=1/, { timeout: kTimeout });
  check(/headset=1/.test(page.url()), 'the button opens the page again in the viewer, to enter the headset', page.url());

  // 2. The start tap enters the session; the session's frames draw both eyes into its layer.
  await page.click('#start', { timeout: kTimeout });
  await page.waitForSelector('body[data-headset="on"]', { state: 'attached', timeout: kTimeout });
  await page.waitForTimeout(4000); // the level's loading
  await frames(20);
  const ahead = await shot('ahead');
  const half = ahead.width / 2;
  const left = spread(ahead, 0, half), right = spread(ahead, half, half);
  const between = (() => {
    let d = 0, n = 0;
    for (let y = 0; y < ahead.height; y += 2) for (let x = 0; x < half; x += 2) {
      const a = (y * ahead.width + x) * 4, b = a + half * 4;
      for (let c = 0; c < 3; ++c) d += Math.abs(ahead.rgba[a + c] - ahead.rgba[b + c]);
      n += 3;
    }
    return d / n;
  })();
  check(left > 8 && right > 8 && between < Math.min(left, right),
        "the session's layer shows two eyes' pictures of the same place, not a blank layer",
        `spread left ${left.toFixed(1)}, right ${right.toFixed(1)}; left against right ${between.toFixed(1)}`);
  check(await page.evaluate(() => document.getElementById('tools').hidden), "the page's buttons make way for the headset");

  // 3. The head turns the view (the sensor the polyfill reads as the head).
  await frames(30);
  const stillAhead = await shot('still-ahead');
  await look(60);
  await frames(30);
  const turned = await shot('turned');
  const still = difference(ahead, stillAhead), turn = difference(stillAhead, turned);
  check(sensor && turn.mean > 4 * Math.max(still.mean, 0.5), "turning the head turns the headset's view",
        `turned: mean ${turn.mean.toFixed(2)}; unturned: mean ${still.mean.toFixed(2)}`);

  // 4. Ending the session gives the page back: its buttons, the game drawing into the page again.
  await page.evaluate(() => Headset.end());
  await page.waitForSelector('body[data-headset="off"]', { state: 'attached', timeout: kTimeout });
  const before = await page.evaluate(() => Headset.frames()); // none after the session's end
  await page.waitForSelector('#tools:not([hidden]) #headset:not([hidden])', { timeout: kTimeout });
  await page.waitForTimeout(1500);
  const back = await shot('after');
  const after = await page.evaluate(() => Headset.frames());
  // The whole page again, at the page's size (the viewer had the canvas at a size of its own).
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height,
                                            Module.canvas.clientWidth * devicePixelRatio, Module.canvas.clientHeight * devicePixelRatio]);
  check(after === before && canvas[0] === canvas[2] && canvas[1] === canvas[3] && spread(back, 0, back.width) > 8,
        'ending the session returns to the page, the game drawing there again at its size',
        `session frames ${before} → ${after}; canvas ${canvas.join(' ')}; spread ${spread(back, 0, back.width).toFixed(1)}`);
  // The polyfill's viewer on a desktop finds no phone of its tables and no screen to turn: it
  // says so, and goes on with its defaults.
  const desktopOnly = /Failed to recalculate device parameters|screen\.orientation\.lock\(\) is not available/;
  const errors = log.filter(l => /^(error|pageerror)/.test(l) && !desktopOnly.test(l));
  check(errors.length === 0, 'no errors in the page', errors.slice(0, 5).join(' | '));
} catch (e) {
  check(false, 'the headset run finished', `${e.message}; ${log.slice(-8).join(' | ')}`);
} finally {
  await context.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
