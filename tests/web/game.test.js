// The browser build played in headless Chromium the way a phone plays it:
// it loads clean and fast, a finger dragged on a circle moves the shadow,
// the bot solves figures, and the progress outlives a reload.
//
// One browser, one profile and one tab serve every case, in order: the
// autoplay run leaves the progress the reload must find.
//
//   KAGEE_WEB_DIST       the built page (index.html, kagee.js, kagee.wasm,
//                        kagee.data); build/web/dist by default
//   KAGEE_WEB_ARTIFACTS  where the screenshots go; build/web/test-artifacts
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { startServer } = require('../../scripts/serve-web');
const { launchBrowser } = require('./browser');
const { GamePage, VIEWPORT } = require('./game_page');
const { decodePng } = require('./png');
const { countShadowChanges } = require('./pixel_diff');

const REPO = path.resolve(__dirname, '..', '..');
const DIST = path.resolve(process.env.KAGEE_WEB_DIST || path.join(REPO, 'build/web/dist'));
const ARTIFACTS = path.resolve(process.env.KAGEE_WEB_ARTIFACTS || path.join(REPO, 'build/web/test-artifacts'));
const BUILT_FILES = ['index.html', 'kagee.js', 'kagee.wasm', 'kagee.data'];

// Software GL draws a frame in tens of milliseconds at best, and the page
// compiles the game first: a load is given a minute, three figures five.
// The cases that load and wait through overlays get eight: on two busy
// cores the drag alone took three.
const LOAD_MS = 60000;
const AUTOPLAY_MS = 300000;
const FIRST_FRAME_BY_MS = 3000;

// ---- Overlays -----------------------------------------------------------------

// An overlay that takes more taps than this does not close at its point.
const MAX_OVERLAY_TAPS = 12;
// How long a tapped overlay may take to go (a closing animation, an
// interstitial's close that wakes after a countdown) before the next tap.
const OVERLAY_GOES_MS = 3000;
// The frames an empty screen must stay empty before the drag, since a
// window may come up a moment after the scene does: the publisher's
// plug-in answers a second after it is asked (the promotion card comes a
// second after the consent window is answered), so some 2.5 s at 60 frames
// a second.
const CLEAR_FOR_FRAMES = 150;

// ---- The drag -----------------------------------------------------------------

const DRAG_DISTANCE = 150;
// The circle is drawn over the wall: its picture at both ends is left out of
// the count, in disks a little larger than the circle's ring.
const CIRCLE_MARGIN = 1.15;
// Frames the shadow is given to follow the finger (the same span measures
// what the wall does on its own).
const SETTLE_FRAMES = 10;
// A finger's shadow is some 15 px wide on this screen: a finger swung out
// by a tip drawn 150 px moves its shadow on 400-900 pixels (measured; more
// when the screenshot comes before the solved figure's hands settle). 200
// is well under that, and far above what a still scene flips (none,
// measured): touches that never reach the game move nothing.
const MIN_CHANGED_PIXELS = 200;
// The drag must move the shadow on several times the pixels the scene moves
// it on with no touch over as many frames, so that the animated scene (the
// hands breathe, the audience sways) cannot pass for a moved finger.
const OVER_IDLE = 3;

// ---- Helpers ------------------------------------------------------------------

// The screenshots these cases write; those of an earlier run are removed
// first so that none is taken for this run's.
const OUR_SCREENSHOTS = /^(game|drag-before|autoplay-end|[a-z]+-failed)\.png$/;

function removeEarlierScreenshots() {
  if (!fs.existsSync(ARTIFACTS)) return;
  for (const name of fs.readdirSync(ARTIFACTS)) {
    if (OUR_SCREENSHOTS.test(name)) fs.rmSync(path.join(ARTIFACTS, name), { force: true });
  }
}

function saveArtifact(name, png) {
  fs.mkdirSync(ARTIFACTS, { recursive: true });
  fs.writeFileSync(path.join(ARTIFACTS, name), png);
}

function describeErrors(errors) {
  return `${errors.length} error(s):\n${errors.map((e) => `  ${e}`).join('\n')}`;
}

// The point distance away from from, toward to (straight up when they
// meet), kept inside region.
function pointToward(from, to, distance, region) {
  const dx = to.x - from.x;
  const dy = to.y - from.y;
  const length = Math.hypot(dx, dy);
  const [ux, uy] = length < 1 ? [0, -1] : [dx / length, dy / length];
  const clamp = (value, low, high) => Math.min(Math.max(value, low), high);
  return {
    x: clamp(from.x + ux * distance, region.x, region.x + region.width - 1),
    y: clamp(from.y + uy * distance, region.y, region.y + region.height - 1),
  };
}

// ---- The cases ----------------------------------------------------------------

describe('the browser build', () => {
  let server = null;
  let browser = null;
  let page = null;
  let baseUrl = '';
  let firstLoad = null;
  let afterAutoplay = null;

  before(async () => {
    const missing = BUILT_FILES.filter((name) => !fs.existsSync(path.join(DIST, name)));
    if (missing.length > 0) {
      throw new Error(`${DIST} lacks ${missing.join(', ')}: build the browser version first (or set KAGEE_WEB_DIST)`);
    }
    removeEarlierScreenshots();
    server = await startServer({ dir: DIST, port: 0, host: '127.0.0.1' });
    baseUrl = `http://127.0.0.1:${server.port}/`;
    browser = await launchBrowser();
    page = await GamePage.open(browser);
  });

  after(async () => {
    if (page) await page.close();
    if (browser) await browser.close();
    if (server) await server.close();
  });

  // Runs body; on a failure keeps a screenshot of how the page looked.
  async function recorded(name, body) {
    try {
      await body();
    } catch (error) {
      const shot = await page.screenshot().catch(() => null);
      if (shot) saveArtifact(`${name}-failed.png`, shot);
      throw error;
    }
  }

  // Answers whatever the game puts up (the consent window, the promotion
  // card, an ad) by tapping its close point, until the wall stays clear.
  async function answerOverlays() {
    for (let taps = 0; ;) {
      const { overlay } = await page.status();
      if (!overlay) {
        await page.waitFrames(CLEAR_FOR_FRAMES);
        if (!(await page.status()).overlay) break;
        continue;
      }
      assert.ok(taps < MAX_OVERLAY_TAPS, `the ${overlay.name} overlay is still up after ${taps} taps on its close point`);
      await page.tap(overlay.close);
      ++taps;
      await page.waitFor(`(s => !s.overlay || s.overlay.name !== ${JSON.stringify(overlay.name)})(window.kagee.status())`,
        `the ${overlay.name} overlay going`, OVERLAY_GOES_MS).catch(() => {});
    }
  }

  // After a load of a page that has been played before: the publisher's card
  // comes up again on every launch, over the start scene, which waits for it
  // to close.
  async function reachGameScene(after) {
    await page.waitFor('(s => s.overlay !== null || s.scene === "Game")(window.kagee.status())',
      `the promotion card or the game scene after ${after}`, LOAD_MS);
    await answerOverlays();
    await page.waitFor('window.kagee.status().scene === "Game"', `the game scene after ${after}`, LOAD_MS);
  }

  // The page loaded once, in the game's scene and drawing; every case that
  // needs it waits on the same load.
  function loadGameOnce() {
    firstLoad ??= (async () => {
      await page.navigate(baseUrl, LOAD_MS);
      await page.waitFor('window.kagee.frames > 0 && window.kagee.status().scene === "Game"',
        'the game scene, drawing', LOAD_MS);
    })();
    return firstLoad;
  }

  test('the browser gives WebGL 2 on SwiftShader, and screenshots read back what it drew', { timeout: LOAD_MS }, async () => {
    // Laid out at the phone's width, as the game's page is: a page that
    // does not say so is laid out 980 px wide and shown shrunk.
    await page.navigate('data:text/html,<meta name="viewport" content="width=device-width,initial-scale=1">', LOAD_MS);
    const renderer = await page.evaluate(`(() => {
      const canvas = document.createElement('canvas');
      canvas.width = 64;
      canvas.height = 64;
      canvas.style = 'position:fixed;left:0;top:0;width:64px;height:64px';
      const ramp = document.createElement('div');
      ramp.style = 'position:fixed;left:0;top:100px;width:256px;height:40px;background:linear-gradient(to right,#000,#fff)';
      document.body.append(canvas, ramp);
      const gl = canvas.getContext('webgl2', { preserveDrawingBuffer: true });
      if (!gl) return null;
      gl.clearColor(1, 0.5, 0, 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      const info = gl.getExtension('WEBGL_debug_renderer_info');
      return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER);
    })()`);
    assert.ok(renderer, 'canvas.getContext("webgl2") gave null: no WebGL 2 in this browser');
    assert.match(renderer, /SwiftShader/, `WebGL 2 runs on ${renderer}, not the software renderer`);
    const picture = decodePng(await page.screenshot());
    assert.deepEqual([picture.width, picture.height], [540, 960]);
    const pixel = (x, y) => [...picture.rgba.subarray((y * picture.width + x) * 4, (y * picture.width + x) * 4 + 3)];
    const near = (actual, expected) => actual.every((value, i) => Math.abs(value - expected[i]) <= 8);
    assert.ok(near(pixel(32, 32), [255, 128, 0]), `the WebGL clear reads back as ${pixel(32, 32)}`);
    assert.ok(near(pixel(128, 120), [128, 128, 128]), `the middle of the grey ramp reads back as ${pixel(128, 120)}`);
  });

  test('the page loads with no console error and no uncaught exception', { timeout: 2 * LOAD_MS }, () =>
    recorded('load', async () => {
      await loadGameOnce();
      await page.waitFrames(10);
      assert.deepEqual(page.errors, [], describeErrors(page.errors));
    }));

  test(`the first frame is drawn within ${FIRST_FRAME_BY_MS / 1000} s of navigation`, { timeout: 2 * LOAD_MS }, async (t) => {
    await loadGameOnce();
    const firstFrameMs = await page.evaluate('window.kagee.firstFrameMs');
    t.diagnostic(`the first frame ended ${Math.round(firstFrameMs)} ms after navigation`);
    assert.equal(typeof firstFrameMs, 'number', 'window.kagee.firstFrameMs is not set though frames were drawn');
    assert.ok(firstFrameMs <= FIRST_FRAME_BY_MS, `the first frame ended ${Math.round(firstFrameMs)} ms after navigation`);
  });

  test('a finger dragging the first circle moves the shadow on the wall', { timeout: 8 * LOAD_MS }, (t) =>
    recorded('drag', async () => {
      await loadGameOnce();

      await answerOverlays();

      // A first touch on the circle sends the first level's title away, so
      // that the wall is bare where the finger's shadow goes.
      const first = await page.status();
      assert.ok(first.circles.length > 0, 'the figure in play has no circle');
      await page.tap(first.circles[0]);
      await page.waitFor('window.kagee.status().wall.y < ' + first.wall.y, 'the title going at the first touch',
        OVERLAY_GOES_MS).catch(() => {});
      await page.waitFrames(SETTLE_FRAMES);

      const { circles, wall } = await page.status();
      assert.ok(circles.length > 0, 'the figure in play has no circle after a tap on it');
      const circle = circles[0];
      // Away from the middle of the wall: the finger swings out, its shadow
      // clear of its neighbours' (drawn inward, it folds over them).
      const wallCentre = { x: wall.x + wall.width / 2, y: wall.y + wall.height / 2 };
      const outward = { x: 2 * circle.x - wallCentre.x, y: 2 * circle.y - wallCentre.y };
      const to = pointToward(circle, outward, DRAG_DISTANCE, { x: 0, y: 0, width: VIEWPORT.width, height: VIEWPORT.height });

      const still = decodePng(await page.screenshot());
      await page.waitFrames(SETTLE_FRAMES);
      const beforePng = await page.screenshot();
      await page.drag(circle, to);
      await page.waitFrames(SETTLE_FRAMES);
      const afterPng = await page.screenshot();
      saveArtifact('drag-before.png', beforePng);
      saveArtifact('game.png', afterPng);

      const now = await page.status();
      assert.equal(now.overlay, null, `the ${now.overlay && now.overlay.name} overlay came up during the drag`);
      // Drawn onto its target, the circle snaps there and goes as the figure
      // is solved (the first figure asks for this one finger): that too shows
      // the finger followed.
      const moved = now.circles[0];
      if (moved) {
        assert.ok(Math.hypot(moved.x - circle.x, moved.y - circle.y) > 10,
          `the circle at (${circle.x}, ${circle.y}) did not follow the finger to (${to.x}, ${to.y})`);
      } else {
        t.diagnostic('the drag solved the figure: its circle snapped and went');
      }

      const margin = (at, radius) => ({ x: at.x, y: at.y, radius: radius * CIRCLE_MARGIN });
      const excluded = [margin(circle, circle.radius), margin(to, circle.radius)];
      if (moved) excluded.push(margin(moved, moved.radius));
      const before = decodePng(beforePng);
      const idle = countShadowChanges(still, before, wall, excluded);
      const changed = countShadowChanges(before, decodePng(afterPng), wall, excluded);
      const needed = Math.max(MIN_CHANGED_PIXELS, OVER_IDLE * idle);
      t.diagnostic(`the drag moved the shadow on ${changed} pixels of the wall, the scene alone on ${idle}`);
      assert.ok(changed >= needed,
        `the drag moved the shadow on ${changed} pixels of the wall, the scene alone on ${idle}: at least ${needed} wanted`);
    }));

  // The browser lets a page's sound start only once the player has touched
  // it; the page must then resume its audio by itself.
  test('the sound runs once the player has touched the page', async () => {
    const states = await page.evaluate('(window.kageeTestAudio || []).map((context) => context.state)');
    assert.ok(states.length > 0, 'the page made no AudioContext');
    assert.ok(states.every((state) => state === 'running'), `after the touches its audio is ${states.join(', ')}`);
  });

  test('the bot solves three figures with ?autoplay=3', { timeout: AUTOPLAY_MS + LOAD_MS }, () =>
    recorded('autoplay', async () => {
      await page.navigate(`${baseUrl}?autoplay=3`, LOAD_MS);
      await page.waitFor('window.kagee.autoplayDone === true', 'the end of the bot\'s three figures', AUTOPLAY_MS);
      saveArtifact('autoplay-end.png', await page.screenshot());
      const summaries = page.consoleLines.map((line) => /^autoplay: (\d+) of (\d+) figures solved/.exec(line.text)).filter(Boolean);
      assert.equal(summaries.length, 1, `one summary line wanted, the bot printed:\n${page.lastLines(10)}`);
      assert.deepEqual([Number(summaries[0][1]), Number(summaries[0][2])], [3, 3], summaries[0].input);
      assert.equal(await page.evaluate('window.kagee.autoplayPassed'), true, summaries[0].input);
      assert.deepEqual(page.errors, [], describeErrors(page.errors));
      const { level, coins } = await page.status();
      afterAutoplay = { level, coins };
    }));

  test('a reload keeps the level and the coins the bot reached', { timeout: 2 * LOAD_MS }, () =>
    recorded('reload', async () => {
      assert.ok(afterAutoplay, 'the autoplay run did not finish, so there is no progress to find');
      assert.equal(typeof afterAutoplay.level, 'number', 'status() has no level');
      assert.equal(typeof afterAutoplay.coins, 'number', 'status() has no coins');
      await page.navigate(baseUrl, LOAD_MS);
      await reachGameScene('the reload');
      const { level, coins } = await page.status();
      assert.ok(afterAutoplay.level > 1, `the bot left the player on level ${afterAutoplay.level}`);
      assert.deepEqual({ level, coins }, afterAutoplay, 'the progress after the reload is not the one the bot left');
      assert.deepEqual(page.errors, [], describeErrors(page.errors));
    }));
  // What the page keeps in its IndexedDB, as the game writes it
  // (engine/platform/web/web_settings_storage.h).
  const readSaves = `new Promise((resolve, reject) => {
    const open = indexedDB.open('kagee', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction('saves').objectStore('saves').getAllKeys();
      keys.onsuccess = () => { resolve(keys.result); open.result.close(); };
      keys.onerror = () => reject(keys.error);
    };
  })`;
  const spoilSave = (record) => `new Promise((resolve, reject) => {
    const open = indexedDB.open('kagee', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('saves', 'readwrite');
      const saves = transaction.objectStore('saves');
      const keys = saves.getAllKeys();
      keys.onsuccess = () => {
        const folder = keys.result.find((key) => !String(key).includes('.corrupt-'));
        saves.put(${record}, folder);
      };
      transaction.oncomplete = () => { open.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  })`;

  // A save that is not one, or one whose file is broken inside, is moved
  // aside with an error naming it, and the game starts anew from nothing.
  test('a broken save in the page\'s storage is moved aside with an error, and the game starts', { timeout: 8 * LOAD_MS }, () =>
    recorded('broken-save', async () => {
      const cases = [
        { name: 'a record of another shape', record: '{ version: 7, files: "none" }',
          error: /is not one this game wrote; it is moved aside/ },
        { name: 'a settings file of noise', record: '{ version: 1, files: { "settings.db": new Uint8Array(4096).fill(7) } }',
          error: /settings\.db/ },
      ];
      for (const c of cases) {
        await page.evaluate(spoilSave(c.record));
        page.errors.length = 0;
        await page.navigate(baseUrl, LOAD_MS);
        await reachGameScene(c.name);
        assert.ok(page.errors.some((error) => c.error.test(error)),
          `${c.name}: no error saying so, the errors were:\n${describeErrors(page.errors)}`);
        const { level, coins } = await page.status();
        assert.equal(level, 0, `${c.name}: the game did not start anew`);
        assert.equal(typeof coins, 'number');
      }
      const keys = await page.evaluate(readSaves);
      assert.ok(keys.some((key) => String(key).includes('.corrupt-')), `nothing was moved aside: ${keys.join(', ')}`);
    }));
});
