// Starts the system's Chromium headless, driven over the DevTools pipe, in a
// profile of its own that lives as long as the browser does. WebGL 2 comes
// from SwiftShader, the CPU renderer ANGLE carries, so no GPU is needed.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { CdpPipe } = require('./cdp');

const CHROMIUM = process.env.CHROMIUM || 'chromium';

const FLAGS = [
  '--headless=new',
  '--remote-debugging-pipe',
  // The tests run as root, where Chromium refuses its sandbox.
  '--no-sandbox',
  // WebGL on the CPU: ANGLE over SwiftShader, which Chromium now only
  // offers when asked for.
  '--use-angle=swiftshader',
  '--enable-unsafe-swiftshader',
  '--ignore-gpu-blocklist',
  // A page in a tab the browser deems hidden would have its frames and
  // timers slowed down.
  '--disable-background-timer-throttling',
  '--disable-renderer-backgrounding',
  '--disable-backgrounding-occluded-windows',
  // Nothing but the game talks to the network.
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-features=Translate,MediaRouter,OptimizationHints',
];

const STDERR_KEPT = 64 * 1024;

class Browser {
  constructor(child, profile) {
    this.child_ = child;
    this.profile_ = profile;
    this.cdp = new CdpPipe(child.stdio[3], child.stdio[4]);
    this.stderr_ = '';
    child.stdout.resume();
    child.stderr.on('data', (chunk) => {
      this.stderr_ = (this.stderr_ + chunk.toString('utf8')).slice(-STDERR_KEPT);
    });
    this.exited_ = new Promise((resolve) => child.once('exit', resolve));
    // Should this process die without close(), the browser goes with it.
    this.killOnExit_ = () => child.kill('SIGKILL');
    process.once('exit', this.killOnExit_);
  }

  // The end of what the browser printed, to explain a failure.
  stderrTail(lines = 30) {
    return this.stderr_.split('\n').slice(-lines).join('\n');
  }

  // Closes the browser (killed when it does not leave within a few seconds)
  // and removes its profile.
  async close() {
    process.off('exit', this.killOnExit_);
    if (this.child_.exitCode === null && this.child_.signalCode === null) {
      this.cdp.send('Browser.close').catch(() => {});
      const left = await Promise.race([this.exited_.then(() => true), delay(5000).then(() => false)]);
      if (!left) {
        this.child_.kill('SIGKILL');
        await this.exited_;
      }
    }
    fs.rmSync(this.profile_, { recursive: true, force: true, maxRetries: 3 });
  }
}

function delay(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms).unref());
}

// Starts the browser; resolves once it answers over the pipe.
async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kagee-chromium-'));
  const child = spawn(CHROMIUM, [...FLAGS, `--user-data-dir=${profile}`, 'about:blank'], {
    stdio: ['ignore', 'pipe', 'pipe', 'pipe', 'pipe'],
  });
  const spawned = await new Promise((resolve) => {
    child.once('spawn', () => resolve(null));
    child.once('error', (error) => resolve(error));
  });
  if (spawned) {
    fs.rmSync(profile, { recursive: true, force: true });
    throw new Error(`cannot start ${CHROMIUM}: ${spawned.message}`);
  }
  const browser = new Browser(child, profile);
  try {
    await Promise.race([
      browser.cdp.send('Browser.getVersion'),
      delay(30000).then(() => Promise.reject(new Error('the browser did not answer within 30 s'))),
    ]);
  } catch (error) {
    await browser.close();
    throw new Error(`${error.message}\n${browser.stderrTail()}`);
  }
  return browser;
}

module.exports = { launchBrowser, delay };
