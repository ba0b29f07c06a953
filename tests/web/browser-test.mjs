// The web edition in headless Chromium (playwright-core), checked against the desktop game.
//   node browser-test.mjs WAYMARK WEBDIR WORKDIR ARTIFACTS      (tests/web/run sets it up)
// Each check prints "ok - ..." or "not ok - ..."; the run ends with "N passed, N failed".
import { spawnSync } from 'child_process';
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { decodePng, difference, differingRegion, matches } from './png.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');
const { createServer } = require('../../web/serve.js');

const [waymark, webDir, work, artifacts] = process.argv.slice(2);
const kTimeout = 600000; // a whole level in software WebGL on a busy machine (a guard, not a goal)
const kReactionTimeout = 120000; // the game's answer to a tap, a pad or a held finger (a guard too)
let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) ++passed; else ++failed;
  console.log(`${ok ? 'ok' : 'not ok'} - ${what}${detail ? ` (${detail})` : ''}`);
}
const describe = d => `mean ${d.mean.toFixed(3)}, ${(d.offShare * 100).toFixed(3)}% of pixels off`;

// What the scripts do (the scripted-input format, README "Scripted input").
const kLevel3 = [
  '90 press StartText', '91 press CloseButton', '92 press Level3', '93 press NormalButton',
  '94 gaze ExitObject', '95 press WaitAnswerButton', '96 press YesButton', '97 press ReturnButton',
  '98 wait Level3', '99 quit'].join('\n');
// A second start: no tips window any more; the mode window of level 3, a second after it opens.
const kModeWindow = ['90 press StartText', '91 press Level3', '92 wait NormalButton', '152 quit'].join('\n');
const kTitleFrames = 150;

// The desktop game in a window under Xvfb, on the virtual clock; returns the last frame.
function desktop(name, args) {
  const shot = path.join(work, `desktop-${name}.png`);
  const r = spawnSync(waymark, [...args, '--lang', 'en', '--fixed-step', '--screenshot', shot], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`the desktop game (${name}) exited with ${r.status}:\n${r.stdout}${r.stderr}`);
  fs.copyFileSync(shot, path.join(artifacts, `desktop-${name}.png`));
  return decodePng(fs.readFileSync(shot));
}
function scriptFile(name, text) {
  const file = path.join(work, `${name}.txt`);
  fs.writeFileSync(file, text + '\n');
  return file;
}

const server = createServer(webDir);
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;
// A browser of its own profile; `hasTouch` lets the test tap as a phone's finger does.
const browserOptions = {
  executablePath: '/usr/bin/chromium', headless: true, viewport: { width: 1280, height: 720 }, hasTouch: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--no-first-run'],
};
const context = await chromium.launchPersistentContext(path.join(work, 'profile'), { ...browserOptions, locale: 'en-US' });
const page = context.pages()[0] || await context.newPage();
const log = [];
page.on('console', m => log.push(`${m.type()}: ${m.text()}`));
page.on('pageerror', e => log.push(`pageerror: ${e.message}`));

// Opens the page with these settings, taps to start, waits for the game's end (a script's quit
// or a frame limit); returns its exit status and the last frame.
async function play(name, params, expectedError = null) {
  log.length = 0;
  await page.goto(base + '?' + new URLSearchParams({ lang: 'en', 'fixed-step': '1', screenshot: '1', ...params }));
  await page.click('#start', { timeout: kTimeout });
  await page.waitForSelector('body[data-exit-status]', { state: 'attached', timeout: kTimeout });
  const status = Number(await page.getAttribute('body', 'data-exit-status'));
  await page.screenshot({ path: path.join(artifacts, `browser-${name}.png`) });
  const bytes = await page.evaluate(() => Array.from(Module.FS.readFile('/tmp/screenshot.png')));
  fs.writeFileSync(path.join(artifacts, `browser-${name}-frame.png`), Buffer.from(bytes));
  const errors = log.filter(l => /^(error|pageerror)/.test(l) && !(expectedError && expectedError.test(l)));
  check(status === 0 && errors.length === 0, `${name}: the game ran to its end in the browser`,
        status !== 0 || errors.length ? `status ${status}; ${errors.concat(log.slice(-5)).join(' | ')}` : '');
  if (expectedError) check(log.some(l => expectedError.test(l)), `${name}: the game said ${expectedError}`);
  return decodePng(Buffer.from(bytes));
}

// Opens the page with these settings and taps to start, with no script: the page's own input
// (taps, touches, a gamepad) reaches the game.
async function startLive(params, beforeStart = async () => {}) {
  log.length = 0;
  await page.goto(base + '?' + new URLSearchParams({ lang: 'en', ...params }));
  await page.waitForSelector('#start:not([hidden])', { timeout: kTimeout });
  await beforeStart();
  await page.tap('#start');
}
// Waits until a tap would reach the game's control `name` (Module.findControl); its place on the page.
async function control(name, timeout = kTimeout) {
  const handle = await page.waitForFunction(n => Module.findControl(n), name, { timeout, polling: 250 });
  return handle.jsonValue();
}
// Waits until the game has said what `pattern` matches; its match (null when it never did).
async function said(pattern, timeout = kTimeout) {
  for (const end = Date.now() + timeout; Date.now() < end; await page.waitForTimeout(250))
    for (const l of log) { const m = pattern.exec(l); if (m) return m; }
  return null;
}
// Resolves after the page has drawn `n` more animation frames, each a frame of the game.
const frames = n => page.evaluate(k => new Promise(done => {
  const next = () => (k-- > 0 ? requestAnimationFrame(next) : done());
  next();
}), n);
// The main menu has opened: its level buttons, or the tips window of a first start over them.
const mainMenu = () => page.waitForFunction(() => Module.findControl('Level1') || Module.findControl('CloseButton'),
                                            null, { timeout: kReactionTimeout, polling: 250 }).then(() => true, () => false);

// A gamepad as the Gamepad API shows one (navigator.getGamepads, gamepadconnected): SDL reads
// what the browser offers, so the game sees a standard pad. Its buttons are set from the test.
function fakeGamepad() {
  const pad = { index: 0, id: 'Waymark test pad', mapping: 'standard', connected: true, timestamp: performance.now(),
                buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
                axes: [0, 0, 0, 0] };
  Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => [pad] });
  window.testPad = {
    connect() { const e = new Event('gamepadconnected'); e.gamepad = pad; window.dispatchEvent(e); },
    button(i, down) {
      pad.buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 };
      pad.timestamp = performance.now(); // SDL reads a pad again only when its timestamp moves
    },
  };
}

try {
  // 1. The title: the same frame as the desktop's.
  const desktopTitle = desktop('title', ['--scene', 'title', '--frames', String(kTitleFrames), '--data-dir', path.join(work, 'd0')]);
  const browserTitle = await play('title', { scene: 'title', frames: String(kTitleFrames) });
  const t = difference(browserTitle, desktopTitle);
  check(matches(t), 'the title in the browser is the desktop title', describe(t));

  // 2. Level 3 cleared with Yes, the page reloaded: the store kept it.
  await page.goto(base); // a fresh page of the same origin: its store is empty
  await play('level3', { auto: '1', script: kLevel3 });
  await page.evaluate(() => Module.storeIdle());
  const browserMode = await play('mode-window-after-reload', { script: kModeWindow });
  const dataDone = path.join(work, 'd1'), dataFresh = path.join(work, 'd2');
  desktop('level3', ['--auto', '--data-dir', dataDone, '--script', scriptFile('level3', kLevel3), '--frames', '20000']);
  const completed = desktop('mode-window-completed', ['--data-dir', dataDone, '--script', scriptFile('mode', kModeWindow), '--frames', '3000']);
  const fresh = desktop('mode-window-fresh', ['--data-dir', dataFresh, '--script',
    scriptFile('mode-fresh', kModeWindow.replace('91 press Level3', '91 press CloseButton\n92 press Level3').replace('92 wait', '93 wait').replace('152 quit', '153 quit')),
    '--frames', '3000']);
  // Where the desktop's mode windows of a completed and a never played level differ: the
  // completion icon, wherever the window's layout puts it.
  const icon = differingRegion(completed, fresh);
  // The browser's row of buttons at the bottom has no Quit, the desktop's has: above that row the
  // pictures must be the same.
  const row = differingRegion(browserMode, completed);
  const rowAtTheBottom = !row || row.y > completed.height * 0.8;
  const c = difference(browserMode, completed, { x: 0, y: 0, width: completed.width, height: row ? row.y : completed.height });
  check(matches(c) && rowAtTheBottom, 'after the reload the mode window shows level 3 completed, as the desktop does',
        `${describe(c)}; where they differ: ${JSON.stringify(row)}`);
  check(icon !== null, 'the desktop shows a completed level unlike a level never played');
  if (icon) {
    const f = difference(browserMode, fresh, icon), cIcon = difference(browserMode, completed, icon);
    check(matches(cIcon) && f.mean > 20, 'its completion icon is not the icon of a level never played',
          `region ${JSON.stringify(icon)}: against the completed ${describe(cIcon)}; against the never played ${describe(f)}`);
  }

  // 3. The device's orientation (DevTools protocol) turns the view in the game's waiting place.
  await page.goto(base + '?' + new URLSearchParams({ lang: 'en', scene: 'game', level: '3' }));
  const cdp = await context.newCDPSession(page);
  const orient = o => cdp.send('DeviceOrientation.setDeviceOrientationOverride', o);
  await orient({ alpha: 0, beta: 90, gamma: 0 });
  await page.click('#start', { timeout: kTimeout });
  await page.waitForTimeout(4000); // the level's loading
  const shot = async name => {
    await page.waitForTimeout(700);
    const file = path.join(artifacts, `browser-orientation-${name}.png`);
    await page.screenshot({ path: file });
    return decodePng(fs.readFileSync(file));
  };
  const ahead = await shot('ahead');
  const stillAhead = await shot('still-ahead');
  await orient({ alpha: 90, beta: 90, gamma: 0 });
  const turned = await shot('turned');
  const still = difference(ahead, stillAhead), turn = difference(ahead, turned);
  check(turn.mean > 4 * Math.max(still.mean, 0.5), 'a new device orientation turns the view',
        `turned: ${describe(turn)}; unturned: ${describe(still)}`);

  // 4. A damaged save in the store is met as a damaged file anywhere: set aside with a notice,
  //    and the set-aside copy is in the store after a reload.
  const kSaves = '/persistent/waymark/GameFile/Save';
  const garbage = Array.from({ length: 300 }, (_, i) => (i * 73 + 41) & 255);
  await page.goto(base);
  await page.waitForSelector('#start:not([hidden])', { timeout: kTimeout });
  await page.evaluate(async ([dir, bytes]) => {
    Module.FS.writeFile(dir + '/score0', new Uint8Array(bytes));
    await new Promise((resolve, reject) => Module.FS.syncfs(false, e => (e ? reject(e) : resolve())));
  }, [kSaves, garbage]);
  await play('damaged-save', { script: '1 wait NoticePanel\n2 quit' }, /score0 is damaged/);
  await page.evaluate(() => Module.storeIdle());
  await page.goto(base);
  await page.waitForSelector('#start:not([hidden])', { timeout: kTimeout });
  const kept = await page.evaluate(dir => Array.from(Module.FS.readFile(dir + '/score0.damaged')), kSaves);
  check(JSON.stringify(kept) === JSON.stringify(garbage), 'the damaged save is kept aside in the store, byte for byte');

  // 5. A finger's tap, down and up at once as Playwright's tap is, presses the title's start mark.
  await startLive({ scene: 'title' });
  const mark = await control('StartText');
  await page.touchscreen.tap(mark.x, mark.y);
  check(await mainMenu(), "a tap on the title's start mark opens the main menu");

  // 6. A gamepad's A presses the title's start mark (the focused control).
  await startLive({ scene: 'title' }, () => page.evaluate(fakeGamepad));
  await control('StartText');
  await page.evaluate(() => testPad.connect());
  await page.evaluate(() => testPad.button(0, true));
  await page.waitForTimeout(300);
  await page.evaluate(() => testPad.button(0, false));
  check(await mainMenu(), "a gamepad's A on the title opens the main menu");

  // 7. A finger held on the waiting place opens the pause menu.
  await startLive({ scene: 'game', level: '1' });
  await said(/Wait Input State/);
  const touch = await context.newCDPSession(page);
  const { width, height } = page.viewportSize();
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: width / 2, y: height / 2, id: 1 }] });
  const paused = await control('ResumeButton', kReactionTimeout).then(() => true, () => false);
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  check(paused, 'a finger held on the waiting place opens the pause menu');

  // 8. The page's own texts follow the language the player chose in the game (its settings in the
  //    store), and the browser's language before there is one.
  await page.goto(base);
  await page.waitForSelector('#start:not([hidden])', { timeout: kTimeout });
  await page.evaluate(async () => {
    Module.FS.writeFile('/persistent/waymark/Settings.csv', 'Language,fr\n');
    await new Promise((resolve, reject) => Module.FS.syncfs(false, e => (e ? reject(e) : resolve())));
  });
  await page.goto(base);
  await page.waitForSelector('#start:not([hidden])', { timeout: kTimeout });
  const saved = await page.textContent('#start-button');
  check(saved === 'Touchez pour jouer', "the start button in the game's saved language", saved);
  for (const [locale, expected] of [['de-DE', 'Tippen zum Spielen'], ['ja-JP', 'タップしてプレイ']]) {
    const other = await chromium.launchPersistentContext(path.join(work, `profile-${locale}`), { ...browserOptions, locale });
    const p = other.pages()[0] || await other.newPage();
    await p.goto(base);
    await p.waitForSelector('#start:not([hidden])', { timeout: kTimeout });
    const text = await p.textContent('#start-button');
    await p.screenshot({ path: path.join(artifacts, `browser-start-${locale}.png`) });
    check(text === expected, `the start button in a ${locale} browser`, text);
    await other.close();
  }

  // 9. Pinch on the revealed map: a script plays level 3 to the map after its Yes and hands the
  //    input to the page; two fingers (the DevTools protocol's touch) spread, then close.
  await startLive({ scene: 'game', level: '3', mode: 'normal', auto: '1',
                    script: '1 gaze ExitObject\n2 press WaitAnswerButton\n3 press YesButton\n4 wait ReturnButton\n5 hand-over' });
  const handedOver = await said(/the devices take over from the script/);
  check(handedOver !== null, 'the script hands the input over to the page on the revealed map');
  if (handedOver) {
    const fingers = await context.newCDPSession(page);
    const { width, height } = page.viewportSize();
    const apart = d => [{ x: width / 2 - d / 2, y: height / 2, id: 1 }, { x: width / 2 + d / 2, y: height / 2, id: 2 }];
    const pinch = async (from, to) => {
      await fingers.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: apart(from) });
      await frames(2);
      for (let i = 1; i <= 6; ++i) {
        await fingers.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: apart(from + (to - from) * i / 6) });
        await frames(1);
      }
      await fingers.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    await pinch(120, 420);
    const out = await said(/Map zoom 1\.00 -> (\d+\.\d+)/, kReactionTimeout);
    check(out !== null && Number(out[1]) > 1, 'two fingers spreading on the map zoom it in', out ? out[0] : 'no zoom line');
    if (out) {
      await pinch(420, 180);
      const back = await said(new RegExp(`Map zoom ${out[1].replace('.', '\\.')} -> (\\d+\\.\\d+)`), kReactionTimeout);
      check(back !== null && Number(back[1]) < Number(out[1]), 'two fingers closing on the map zoom it out',
            back ? back[0] : 'no second zoom line');
    }
    await page.screenshot({ path: path.join(artifacts, 'browser-map-pinched.png') });
  }

  // 10. The browser's main menu offers no Quit, and Escape there does not ask to quit: a page
  //     whose game ended would be left dead in its tab.
  await startLive({ scene: 'menu' });
  check(await mainMenu(), 'the main menu opens in the browser');
  if (await page.evaluate(() => Module.findControl('CloseButton'))) { // the tips window of a first start
    const close = await control('CloseButton');
    await page.touchscreen.tap(close.x, close.y);
  }
  const settings = await control('SettingsButton', kReactionTimeout);
  const quitButton = await page.evaluate(() => Module.findControl('QuitButton'));
  await page.screenshot({ path: path.join(artifacts, 'browser-main-menu.png') });
  await page.keyboard.press('Escape');
  await frames(3);
  // A quit question would cover the bar: the settings open only if Escape asked nothing.
  await page.touchscreen.tap(settings.x, settings.y);
  const settingsOpened = await control('ViewTime30', kReactionTimeout).then(() => true, () => false);
  const asked = await page.evaluate(() => Module.findControl('QuitYesButton'));
  check(quitButton === null, 'the main menu in the browser has no Quit button');
  check(settingsOpened && asked === null, 'Escape in the main menu in the browser does not ask to quit');
} catch (e) {
  check(false, 'the browser test ran through', `${e.stack || e}\n${log.slice(-20).join('\n')}`);
} finally {
  await context.close();
  server.close();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
