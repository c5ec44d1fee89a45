// scripts/serve-web: the right type for each file of the build, gzip when
// asked for, and nothing outside its folder, however the path is spelled.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { after, before, describe, test } = require('node:test');
const { startServer } = require('../../scripts/serve-web');

const SECRET = 'not for the browser';

// The status line, headers and body of one request written byte for byte
// as given, so that no client tidies the path first.
function rawRequest(port, requestLine, headers = {}) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, '127.0.0.1');
    const chunks = [];
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', reject);
    socket.on('end', () => {
      const whole = Buffer.concat(chunks);
      const split = whole.indexOf('\r\n\r\n');
      const head = whole.subarray(0, split).toString('latin1').split('\r\n');
      const fields = {};
      for (const line of head.slice(1)) {
        const colon = line.indexOf(':');
        fields[line.slice(0, colon).trim().toLowerCase()] = line.slice(colon + 1).trim();
      }
      resolve({ status: Number(head[0].split(' ')[1]), headers: fields, body: whole.subarray(split + 4) });
    });
    const lines = [requestLine, 'Host: localhost', 'Connection: close',
      ...Object.entries(headers).map(([name, value]) => `${name}: ${value}`)];
    socket.write(lines.join('\r\n') + '\r\n\r\n');
  });
}

describe('serve-web', () => {
  let top = '';
  let site = '';
  let server = null;
  const get = (target, headers) => rawRequest(server.port, `GET ${target} HTTP/1.1`, headers);

  before(async () => {
    // The served folder, with a secret beside it and a link inside it that
    // points back out.
    top = fs.mkdtempSync(path.join(os.tmpdir(), 'kagee-serve-'));
    site = path.join(top, 'site');
    fs.mkdirSync(path.join(site, 'sub'), { recursive: true });
    fs.writeFileSync(path.join(top, 'secret.txt'), SECRET);
    fs.symlinkSync(path.join(top, 'secret.txt'), path.join(site, 'link.txt'));
    fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>kagee</title>');
    fs.writeFileSync(path.join(site, 'kagee.js'), 'console.log("kagee");\n'.repeat(50));
    fs.writeFileSync(path.join(site, 'kagee.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
    fs.writeFileSync(path.join(site, 'kagee.data'), Buffer.alloc(4096, 7));
    fs.writeFileSync(path.join(site, 'icon.png'), Buffer.from([0x89, 0x50, 0x4e, 0x47]));
    fs.writeFileSync(path.join(site, 'sub', 'figures.json'), '{"figures": []}');
    fs.writeFileSync(path.join(site, 'sub', 'page.css'), 'body { margin: 0 }');
    server = await startServer({ dir: site, port: 0, host: '127.0.0.1' });
  });

  after(async () => {
    if (server) await server.close();
    fs.rmSync(top, { recursive: true, force: true });
  });

  test('each file of the build goes out with its type and no-cache', async () => {
    const cases = [
      ['/', 'text/html'],
      ['/index.html', 'text/html'],
      ['/kagee.js', 'text/javascript'],
      ['/kagee.wasm', 'application/wasm'],
      ['/kagee.data', 'application/octet-stream'],
      ['/icon.png', 'image/png'],
      ['/sub/figures.json', 'application/json'],
      ['/sub/page.css?v=2', 'text/css'],
    ];
    for (const [target, type] of cases) {
      const { status, headers } = await get(target);
      assert.equal(status, 200, target);
      assert.equal(headers['content-type'].split(';')[0], type, target);
      assert.equal(headers['cache-control'], 'no-cache', target);
    }
  });

  test('refuses every path that leaves the folder or is not a plain path', async () => {
    const targets = [
      '/../secret.txt',
      '/sub/../../secret.txt',
      '/%2e%2e/secret.txt',
      '/%2E%2E%2Fsecret.txt',
      '/sub/..%2f..%2fsecret.txt',
      '/..%5csecret.txt',
      '//' + path.join(top, 'secret.txt'),
      '/' + encodeURIComponent(path.join(top, 'secret.txt')),
      'http://localhost/../secret.txt',
      '/index.html%00.png',
      '/%zz',
      '/link.txt',
    ];
    for (const target of targets) {
      const { status, body } = await get(target);
      assert.ok(status === 400 || status === 404, `${target} answered ${status}`);
      assert.ok(!body.toString().includes(SECRET), `${target} gave the secret away`);
    }
    // A raw NUL in the request line never reaches a file either.
    const { status } = await rawRequest(server.port, 'GET /index.html\0 HTTP/1.1');
    assert.equal(status, 400);
  });

  test('gzips for a browser that takes it, and only then', async () => {
    const original = fs.readFileSync(path.join(site, 'kagee.js'));
    const zipped = await get('/kagee.js', { 'Accept-Encoding': 'gzip, deflate, br' });
    assert.equal(zipped.headers['content-encoding'], 'gzip');
    assert.equal(Number(zipped.headers['content-length']), zipped.body.length);
    assert.ok(zipped.body.length < original.length);
    assert.deepEqual(zlib.gunzipSync(zipped.body), original);

    for (const accepted of [undefined, 'gzip;q=0, identity']) {
      const plain = await get('/kagee.js', accepted ? { 'Accept-Encoding': accepted } : {});
      assert.equal(plain.headers['content-encoding'], undefined, `Accept-Encoding: ${accepted}`);
      assert.deepEqual(plain.body, original);
    }
    const picture = await get('/icon.png', { 'Accept-Encoding': 'gzip' });
    assert.equal(picture.headers['content-encoding'], undefined, 'a PNG is compressed already');
  });

  test('sends a precompressed copy beside the file while it is not older', async () => {
    const data = path.join(site, 'kagee.data');
    const beside = zlib.gzipSync('the precompressed copy');
    fs.writeFileSync(data + '.gz', beside);
    const fresh = await get('/kagee.data', { 'Accept-Encoding': 'gzip' });
    assert.deepEqual(fresh.body, beside);

    const past = new Date(Date.now() - 60000);
    fs.utimesSync(data + '.gz', past, past);
    const stale = await get('/kagee.data', { 'Accept-Encoding': 'gzip' });
    assert.deepEqual(zlib.gunzipSync(stale.body), fs.readFileSync(data));
  });

  test('answers HEAD without a body, other methods with 405, a missing icon with 204', async () => {
    const head = await rawRequest(server.port, 'HEAD /kagee.wasm HTTP/1.1');
    assert.equal(head.status, 200);
    assert.equal(head.headers['content-length'], '8');
    assert.equal(head.body.length, 0);
    const post = await rawRequest(server.port, 'POST /index.html HTTP/1.1', { 'Content-Length': '0' });
    assert.equal(post.status, 405);
    assert.equal(post.headers.allow, 'GET, HEAD');
    assert.equal((await get('/favicon.ico')).status, 204);
    assert.equal((await get('/missing.js')).status, 404);
    const folder = await get('/sub?x=1');
    assert.equal(folder.status, 301);
    assert.equal(folder.headers.location, '/sub/?x=1');
  });
});
