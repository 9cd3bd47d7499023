// The browser build played in headless Chromium as a phone in landscape: the page loads, the main
// menu and the mission selection are tapped through by touch, the first seconds of mission 1 are
// played by touch (the stick moves the player, the look area turns the view, Fire fires), the bot
// wins the mission, a reload finds the stars and Gold kept in the browser's storage, and with the
// server gone the installed page still plays from its service worker. Each step is checked through
// the page's console entry and leaves a screenshot.
//   node tests/web/browser-test.mjs BUILD_WEB_DIR SCREENSHOT_DIR
import { createRequire } from 'node:module';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { serveFolder } from '../../scripts/serve-web.mjs';

const [buildDir, shotDir] = process.argv.slice(2);
if (!buildDir || !shotDir) {
  console.error('usage: node tests/web/browser-test.mjs BUILD_WEB_DIR SCREENSHOT_DIR');
  process.exit(2);
}
// scripts/build-web.sh links the cached puppeteer-core into the build folder.
const require = createRequire(path.join(path.resolve(buildDir), 'node_modules', 'resolve-from-here.js'));
const puppeteer = require('puppeteer-core');

// A 20:9 phone held sideways, at one device pixel per CSS pixel to keep software rendering quick.
const viewport = { width: 800, height: 360, deviceScaleFactor: 1, isMobile: true, hasTouch: true, isLandscape: true };
const kCanvasHeight = 720; // the UI canvas's reference height, scaled to the screen's height

fs.mkdirSync(shotDir, { recursive: true });
const server = await serveFolder(buildDir);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 's30-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.S30_CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--autoplay-policy=no-user-gesture-required', '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding'],
});
const results = { passed: 0, failed: 0 };
const pageLog = [];

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

async function step(name, body) {
  const started = Date.now();
  try {
    await body();
    results.passed++;
    console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    results.failed++;
    console.log(`FAIL ${name}: ${error.message}`);
    throw error;
  }
}

let page;

// One console line through the page's entry; its output without the final newline.
async function run(line) {
  const out = await page.evaluate((l) => window.Module.s30Console(l), line);
  return out.replace(/\n$/, '');
}

// Waits for a screen, closing a full-screen ad in the way by tapping its X, as a player would.
async function waitFor(what, predicate, seconds) {
  const until = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < until) {
    if (page && (await adShown())) {
      await tap('AdOverlay/AdClose');
      continue;
    }
    last = await predicate();
    if (last) return last;
    await sleep(100);
  }
  throw new Error(`timed out after ${seconds} s waiting for ${what}`);
}

async function adShown() {
  const shown = await page.evaluate(() => !!(window.Module && window.Module.calledRun));
  return shown && ((await run('active AdOverlay/Interstitial')) === '1' || (await run('active AdOverlay/RewardedVideo')) === '1');
}

// The centre of a widget on the screen, in CSS pixels, from its rect in canvas pixels.
async function centreOf(widget) {
  const rect = await run(`rect ${widget}`);
  const numbers = rect.split(' ').map(Number);
  assert.equal(numbers.length, 4, `rect ${widget} answered "${rect}"`);
  const [x, y, w, h] = numbers;
  const scale = viewport.height / kCanvasHeight;
  return { x: (x + w / 2) * scale, y: (y + h / 2) * scale };
}

// A tap where the widget has come to rest (panels slide in).
async function tap(widget) {
  let at = await centreOf(widget);
  for (let tries = 0; tries < 30; tries++) {
    await sleep(200);
    const again = await centreOf(widget);
    if (Math.abs(again.x - at.x) < 0.5 && Math.abs(again.y - at.y) < 0.5) break;
    at = again;
  }
  await page.touchscreen.tap(at.x, at.y);
  await sleep(150);
}

// The view's bearing in degrees: the weapon mount sits ahead of the camera and turns with it.
async function bearing() {
  const camera = (await run('pos Player/Camera')).split(' ').map(Number);
  const mount = (await run('pos Camera/Weapons/Pistol')).split(' ').map(Number);
  return (Math.atan2(mount[0] - camera[0], mount[2] - camera[2]) * 180) / Math.PI;
}

async function shot(name) {
  await page.screenshot({ path: path.join(shotDir, `${name}.png`) });
}

function field(line, key) {
  const match = new RegExp(`${key}=(\\S+(?: \\S+ \\S+)?)`).exec(line);
  return match ? match[1] : null;
}

async function openPage() {
  page = await browser.newPage();
  page.on('console', (message) => pageLog.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => pageLog.push(`pageerror: ${error.message}`));
  await page.emulate({
    viewport,
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
  });
  const started = Date.now();
  await page.goto(server.url, { waitUntil: 'load' });
  await waitForMenu();
  return (Date.now() - started) / 1000;
}

async function waitForMenu() {
  await waitFor('the console entry', () => page.evaluate(() => !!(window.Module && window.Module.calledRun)), 60);
  await waitFor('the main menu', async () => (await run('scene')) === '1' && (await run('active MenuUI/Play')) === '1', 60);
}

let exitCode = 1;
try {
  await step('the page loads and reaches the main menu', async () => {
    const seconds = await openPage();
    console.log(`     time to the main menu: ${seconds.toFixed(1)} s (the splash holds it 5 s)`);
    assert.equal(await run('echo page console'), 'page console');
    await shot('1-main-menu');
  });

  await step('the main menu and the mission selection are tapped through by touch', async () => {
    await tap('MenuUI/Play');
    await waitFor('the mission selection', async () => (await run('active LevelSelection/Play')) === '1', 10);
    await shot('2-mission-selection');
    await tap('LevelSelection/1');
    await tap('LevelSelection/Play');
    await waitFor('mission 1', async () => (await run('scene')) === '2' && (await run('active MainPanel/Fire')) === '1', 60);
    await run('ai off');
    await sleep(500);
    await shot('3-mission-start');
  });

  await step('the stick moves the player', async () => {
    const before = field(await run('player'), 'pos');
    // The left thumb lands low on the left and pushes up: forward.
    const from = { x: viewport.width * 0.15, y: viewport.height * 0.7 };
    const client = await page.target().createCDPSession();
    const touch = (type, points) => client.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await touch('touchStart', [{ x: from.x, y: from.y, id: 1 }]);
    for (let i = 1; i <= 10; i++) {
      await touch('touchMove', [{ x: from.x, y: from.y - i * 6, id: 1 }]);
      await sleep(30);
    }
    await sleep(1200);
    await shot('4-stick-held');
    await touch('touchEnd', []);
    const after = field(await run('player'), 'pos');
    const moved = Math.hypot(...after.split(' ').map((v, i) => Number(v) - Number(before.split(' ')[i])));
    assert.ok(moved > 0.5, `the player moved ${moved.toFixed(2)} m (from ${before} to ${after})`);
  });

  await step('the look area turns the view', async () => {
    const before = await bearing();
    const client = await page.target().createCDPSession();
    const touch = (type, points) => client.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    // A drag to the right across the look area, clear of the HUD's buttons.
    const from = { x: viewport.width * 0.55, y: viewport.height * 0.3 };
    await touch('touchStart', [{ x: from.x, y: from.y, id: 2 }]);
    for (let i = 1; i <= 10; i++) {
      await touch('touchMove', [{ x: from.x + i * 8, y: from.y, id: 2 }]);
      await sleep(30);
    }
    await touch('touchEnd', []);
    await sleep(200);
    const after = await bearing();
    const turned = Math.abs(((after - before + 540) % 360) - 180);
    assert.ok(turned > 2, `the view turned ${turned.toFixed(1)} degrees (from ${before.toFixed(1)} to ${after.toFixed(1)})`);
    await shot('5-view-turned');
  });

  await step('Fire fires', async () => {
    const before = await run('text MainPanel/bullets');
    const at = await centreOf('MainPanel/Fire');
    const client = await page.target().createCDPSession();
    const touch = (type, points) => client.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await touch('touchStart', [{ x: at.x, y: at.y, id: 3 }]);
    await sleep(600);
    const effects = await run('fx');
    await shot('6-firing');
    await touch('touchEnd', []);
    const after = await run('text MainPanel/bullets');
    assert.notEqual(after, before, `the ammunition stayed "${before}" (${effects})`);
  });

  // A figure for the notes, not a check: the browser's frames in play (one game frame each).
  const fps = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      frames++;
      if (now - start < 5000) requestAnimationFrame(tick);
      else resolve((frames * 1000) / (now - start));
    };
    requestAnimationFrame(tick);
  }));
  console.log(`     frames per second in mission 1: ${fps.toFixed(1)}`);

  let goldBefore;
  await step('the bot wins the mission', async () => {
    goldBefore = await run('pref get Gold');
    await run('ai on');
    await run('bot on');
    await waitFor('the results', async () => (await run('active SuccessMenu')) === '1', 150);
    await shot('7-mission-won');
    await waitFor('the stars in the record', async () => (await run('pref get Stars1')) !== '(none)', 30);
    await sleep(4000); // the results count up and credit the rewards
    await shot('8-results');
  });

  await step('a reload finds the stars and Gold kept', async () => {
    const stars = await run('pref get Stars1');
    const gold = await run('pref get Gold');
    assert.notEqual(gold, goldBefore, `Gold stayed ${gold}`);
    // The player leaves for another tab (the page is hidden: a pause and a safe point), then the
    // game's page is opened afresh.
    const elsewhere = await browser.newPage();
    await elsewhere.bringToFront();
    await waitFor('the page hidden', async () => (await page.evaluate(() => document.visibilityState)) === 'hidden', 10);
    await sleep(1000); // the browser's storage is written after the safe point
    await page.close();
    await elsewhere.close();
    await openPage();
    assert.equal(await run('pref get Stars1'), stars);
    assert.equal(await run('pref get Gold'), gold);
    await shot('9-after-reload');
  });
  await step('the page is installable and plays offline', async () => {
    const manifest = await page.evaluate(async () => {
      const response = await fetch(document.querySelector('link[rel=manifest]').href);
      return response.json();
    });
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    for (const icon of manifest.icons) {
      const size = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return `${image.naturalWidth}x${image.naturalHeight}`;
      }, icon.src);
      assert.equal(size, icon.sizes, `icon ${icon.src}`);
    }
    await waitFor('the offline copy', () => page.evaluate(async () => {
      if (!navigator.serviceWorker.controller) return false;
      const names = (await caches.keys()).filter((name) => name.startsWith('strike30-'));
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= 8;
    }), 60);
    const gold = await run('pref get Gold');
    // No server and no network: the page, the game and its data come from the worker's cache.
    await server.stop();
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await waitForMenu();
    assert.equal(await run('pref get Gold'), gold);
    await shot('10-offline');
  });
  exitCode = 0;
} catch (error) {
  console.log('--- the page said:');
  console.log(pageLog.slice(-40).join('\n'));
  if (page) await shot('failure').catch(() => {});
} finally {
  await browser.close();
  await server.stop();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(`browser: ${results.passed} passed, ${results.failed} failed`);
process.exit(exitCode);
