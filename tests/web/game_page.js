// One tab of the browser with the game in it, seen the way a phone shows
// it: 540×960 CSS pixels at one device pixel each, touches as real touches.
// It keeps what the page logs and every error it raises, and offers the
// waits, taps, drags and screenshots the tests are made of.
'use strict';

const { delay } = require('./browser');

const VIEWPORT = { width: 540, height: 960, deviceScaleFactor: 1, mobile: true };

// Run in every page before its own scripts: keeps each AudioContext the page
// makes in window.kageeTestAudio, so a test can see whether its sound runs.
const WATCH_AUDIO = `(() => {
  const Native = window.AudioContext || window.webkitAudioContext;
  if (!Native) return;
  const made = [];
  window.kageeTestAudio = made;
  window.AudioContext = window.webkitAudioContext = class extends Native {
    constructor(...args) {
      super(...args);
      made.push(this);
    }
  };
})()`;
const POLL_MS = 100;

// The text of a console call's arguments, the way the console prints them.
function consoleText(args) {
  return args
    .map((arg) => (arg.value !== undefined ? String(arg.value) : arg.description || arg.unserializableValue || arg.type))
    .join(' ');
}

class GamePage {
  constructor(browser, targetId, sessionId) {
    this.browser_ = browser;
    this.cdp_ = browser.cdp;
    this.targetId_ = targetId;
    this.session_ = sessionId;
    // Everything the page logged, in order: { level: 'log'|'warning'|'error'|..., text }.
    this.consoleLines = [];
    // Every console error, uncaught exception and failed load, as text.
    this.errors = [];
    const mine = (listener) => (params, sessionId) => sessionId === this.session_ && listener(params);
    this.stops_ = [
      this.cdp_.on('Runtime.consoleAPICalled', mine(({ type, args }) => {
        const text = consoleText(args);
        this.consoleLines.push({ level: type, text });
        if (type === 'error' || type === 'assert') this.errors.push(`console.${type}: ${text}`);
      })),
      this.cdp_.on('Runtime.exceptionThrown', mine(({ exceptionDetails: details }) => {
        const what = details.exception ? details.exception.description || details.exception.value : details.text;
        this.errors.push(`uncaught: ${what} (${details.url || 'page'}:${details.lineNumber + 1})`);
      })),
      this.cdp_.on('Log.entryAdded', mine(({ entry }) => {
        // The browser asks every site for an icon the game does not have.
        if (entry.level !== 'error' || /\/favicon\.ico$/.test(entry.url || '')) return;
        this.errors.push(`${entry.source}: ${entry.text}${entry.url ? ` (${entry.url})` : ''}`);
      })),
    ];
  }

  // A new tab, blank until navigate(), attached and set up before anything
  // is loaded so that no early message is missed.
  static async open(browser) {
    const { targetId } = await browser.cdp.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await browser.cdp.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new GamePage(browser, targetId, sessionId);
    await page.send('Runtime.enable');
    await page.send('Log.enable');
    await page.send('Page.enable');
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: WATCH_AUDIO });
    await page.send('Emulation.setDeviceMetricsOverride', VIEWPORT);
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    return page;
  }

  send(method, params = {}) {
    return this.cdp_.send(method, params, this.session_);
  }

  async close() {
    for (const stop of this.stops_) stop();
    await this.cdp_.send('Target.closeTarget', { targetId: this.targetId_ }).catch(() => {});
  }

  // ---- Loading and looking --------------------------------------------------

  // Loads url afresh, forgetting what the previous page logged; resolves
  // once its load event has fired.
  async navigate(url, timeoutMs) {
    this.consoleLines = [];
    this.errors = [];
    const loaded = this.cdp_.waitForEvent('Page.loadEventFired', { sessionId: this.session_, timeoutMs });
    const { errorText } = await this.send('Page.navigate', { url });
    if (errorText) throw new Error(`cannot load ${url}: ${errorText}`);
    await loaded;
  }

  // The value of expression in the page (awaited when a promise).
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression,
      returnByValue: true,
      awaitPromise: true,
    });
    if (exceptionDetails) {
      const what = exceptionDetails.exception ? exceptionDetails.exception.description : exceptionDetails.text;
      throw new Error(`${expression}: ${what}`);
    }
    return result.value;
  }

  // window.kagee.status(), or null while the page has not set it up.
  status() {
    return this.evaluate('window.kagee && typeof window.kagee.status === "function" ? window.kagee.status() : null');
  }

  // Polls until expression is truthy and resolves to its value; past
  // timeoutMs, fails saying what was awaited, the game's status and its
  // last lines.
  async waitFor(expression, what, timeoutMs) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(`(() => { try { return ${expression}; } catch { return undefined; } })()`);
      if (value) return value;
      if (Date.now() > deadline) {
        const status = await this.status().catch((error) => error.message);
        throw new Error(`${what}: not within ${timeoutMs / 1000} s\n` +
          `status: ${JSON.stringify(status)}\nlast lines:\n${this.lastLines(15)}`);
      }
      await delay(POLL_MS);
    }
  }

  // Resolves once the game has drawn count more frames. Software GL on a
  // busy machine can fall to a few frames a second: the wait is generous.
  async waitFrames(count, timeoutMs = 120000) {
    const start = await this.evaluate('window.kagee.frames');
    await this.waitFor(`window.kagee.frames >= ${start + count}`, `${count} more frames`, timeoutMs);
  }

  lastLines(count) {
    return this.consoleLines.slice(-count).map((line) => `  [${line.level}] ${line.text}`).join('\n');
  }

  // A PNG of the whole viewport.
  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  // ---- Touching -------------------------------------------------------------

  touch(type, point) {
    const touchPoints = type === 'touchEnd' ? [] : [{ x: point.x, y: point.y, id: 0 }];
    return this.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  // A finger down and up at point. The game reads touches once a frame, so
  // the finger stays down for two frames to be seen on every frame rate.
  async tap(point) {
    await this.touch('touchStart', point);
    await this.waitFrames(2);
    await this.touch('touchEnd', point);
  }

  // A finger put down at from, slid to to in steps over durationMs, and
  // lifted. It rests a couple of frames at each end so that the game sees
  // the press before the slide and the last position before the release.
  async drag(from, to, { steps = 15, durationMs = 300 } = {}) {
    await this.touch('touchStart', from);
    await this.waitFrames(2);
    for (let step = 1; step <= steps; ++step) {
      const t = step / steps;
      await this.touch('touchMove', { x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t });
      await delay(durationMs / steps);
    }
    await this.waitFrames(2);
    await this.touch('touchEnd', to);
  }
}

module.exports = { GamePage, VIEWPORT };
