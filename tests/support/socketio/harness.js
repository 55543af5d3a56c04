// What the test servers share: options from the command line, a Socket.IO server on 127.0.0.1 that prints
// "PORT <n>" once it listens and one JSON line per thing it saw, and commands as JSON lines on standard input:
//   {"emit": name, "args": [...], "nsp": "/"}   the event to every client of the namespace
//   {"raw": text}                               a Socket.IO packet exactly as written, to every client of "/"
// A server exits when standard input closes, so it never outlives its test.
const fs = require('fs');
const http = require('http');
const https = require('https');
const readline = require('readline');
const { Server } = require('socket.io');

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at >= 0 ? process.argv[at + 1] : fallback;
};

// The test may stop reading first; what it no longer hears doesn't matter.
process.stdout.on('error', () => {});
const report = (record) => process.stdout.write(JSON.stringify(record) + '\n');

// Makes the server, lets `serve(io, report)` wire it, then listens; `command(io, record)` may take commands of
// its own (it answers true for those it took).
function start(serve, command = () => false) {
  // With --cert and --key (PEM files) the server speaks TLS.
  const cert = option('--cert');
  const httpServer = cert
    ? https.createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(option('--key')) })
    : http.createServer();
  const io = new Server(httpServer, {
    allowEIO3: true,
    pingInterval: Number(option('--ping-interval', 25000)),
    pingTimeout: Number(option('--ping-timeout', 20000)),
  });
  serve(io, report);
  readline.createInterface({ input: process.stdin }).on('line', (line) => {
    const record = JSON.parse(line);
    if (command(io, record)) return;
    if (record.raw !== undefined) {
      for (const socket of io.of('/').sockets.values()) socket.conn.write(record.raw);
    } else {
      io.of(record.nsp || '/').emit(record.emit, ...(record.args || []));
    }
  }).on('close', () => process.exit(0));
  httpServer.listen(Number(option('--port', 0)), '127.0.0.1', () => {
    process.stdout.write(`PORT ${httpServer.address().port}\n`);
  });
}

module.exports = { option, start };
