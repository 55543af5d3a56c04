// The Socket.IO server that the socket client's tests talk to, on 127.0.0.1. It listens on --port (0: a free
// one), prints "PORT <n>" once it does, then one JSON line for every connection, event and disconnection it
// sees. It answers "echo" with the same arguments and ends the session on "kick". Each line on standard input is
// a command: {"emit": name, "args": [...], "nsp": "/"} to every client, or {"raw": text} to send a Socket.IO
// packet exactly as written. It exits when standard input closes, so it never outlives its test.
const http = require('http');
const readline = require('readline');
const { Server } = require('socket.io');

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at >= 0 ? process.argv[at + 1] : fallback;
};
// The test may stop reading first; what it no longer hears doesn't matter.
process.stdout.on('error', () => {});
const report = (record) => process.stdout.write(JSON.stringify(record) + '\n');

const httpServer = http.createServer();
const io = new Server(httpServer, {
  allowEIO3: true,
  pingInterval: Number(option('--ping-interval', 25000)),
  pingTimeout: Number(option('--ping-timeout', 20000)),
});

for (const nsp of ['/', '/lobby']) {
  io.of(nsp).on('connection', (socket) => {
    report({ connected: nsp, protocol: socket.conn.protocol });
    socket.onAny((event, ...args) => {
      report({ nsp, event, args });
      if (event === 'echo') socket.emit('echo', ...args);
      if (event === 'kick') socket.disconnect(true);
    });
    socket.on('disconnect', (reason) => report({ disconnected: nsp, reason }));
  });
}

readline.createInterface({ input: process.stdin }).on('line', (line) => {
  const command = JSON.parse(line);
  if (command.raw !== undefined) {
    for (const socket of io.of('/').sockets.values()) socket.conn.write(command.raw);
  } else {
    io.of(command.nsp || '/').emit(command.emit, ...(command.args || []));
  }
}).on('close', () => process.exit(0));

httpServer.listen(Number(option('--port', 0)), '127.0.0.1', () => {
  process.stdout.write(`PORT ${httpServer.address().port}\n`);
});
