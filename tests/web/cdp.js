// A DevTools-protocol client over the pipe Chromium opens with
// --remote-debugging-pipe: it reads commands from its fd 3 and writes
// replies and events to its fd 4, each message one JSON text ended by a NUL.
// Pages are driven through flat sessions (Target.attachToTarget with
// flatten: true): a command names its session, events carry theirs.
'use strict';

const { EventEmitter } = require('node:events');

class CdpPipe {
  // toBrowser: the writable end of the browser's fd 3; fromBrowser: the
  // readable end of its fd 4.
  constructor(toBrowser, fromBrowser) {
    this.toBrowser_ = toBrowser;
    this.nextId_ = 1;
    this.pending_ = new Map();
    this.events_ = new EventEmitter();
    this.events_.setMaxListeners(0);
    this.closedBecause_ = null;
    let unread = Buffer.alloc(0);
    fromBrowser.on('data', (chunk) => {
      unread = Buffer.concat([unread, chunk]);
      for (let end = unread.indexOf(0); end >= 0; end = unread.indexOf(0)) {
        this.receive_(unread.subarray(0, end).toString('utf8'));
        unread = unread.subarray(end + 1);
      }
    });
    fromBrowser.on('close', () => this.fail_('the browser closed its end of the pipe'));
    toBrowser.on('error', (error) => this.fail_(`cannot write to the browser: ${error.message}`));
  }

  // Sends method with params, to the page of sessionId when given; resolves
  // to the result, rejects with the browser's error or when it goes away.
  send(method, params = {}, sessionId = undefined) {
    if (this.closedBecause_) return Promise.reject(new Error(`${method}: ${this.closedBecause_}`));
    const id = this.nextId_++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending_.set(id, { method, resolve, reject });
      this.toBrowser_.write(JSON.stringify(message) + '\0');
    });
  }

  // Calls listener(params, sessionId) on every event named method; returns
  // the function that stops it.
  on(method, listener) {
    this.events_.on(method, listener);
    return () => this.events_.off(method, listener);
  }

  // The first event named method (of sessionId, when given) whose params
  // satisfy accept, within timeoutMs.
  waitForEvent(method, { sessionId, accept = () => true, timeoutMs }) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        stop();
        reject(new Error(`no ${method} within ${timeoutMs} ms`));
      }, timeoutMs);
      const stop = this.on(method, (params, eventSession) => {
        if (sessionId && eventSession !== sessionId) return;
        if (!accept(params)) return;
        clearTimeout(timer);
        stop();
        resolve(params);
      });
    });
  }

  receive_(text) {
    let message;
    try {
      message = JSON.parse(text);
    } catch {
      return; // nothing of ours; the browser only ever sends JSON
    }
    if (message.id === undefined) {
      this.events_.emit(message.method, message.params, message.sessionId);
      return;
    }
    const waiting = this.pending_.get(message.id);
    if (!waiting) return;
    this.pending_.delete(message.id);
    if (message.error) {
      waiting.reject(new Error(`${waiting.method}: ${message.error.message} (${message.error.code})`));
    } else {
      waiting.resolve(message.result);
    }
  }

  fail_(reason) {
    if (this.closedBecause_) return;
    this.closedBecause_ = reason;
    for (const waiting of this.pending_.values()) waiting.reject(new Error(`${waiting.method}: ${reason}`));
    this.pending_.clear();
  }
}

module.exports = { CdpPipe };
