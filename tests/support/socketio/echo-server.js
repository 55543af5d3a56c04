// The server of the socket client's tests (see harness.js for its output and commands): it answers "echo" with
// the same arguments and ends the session on "kick", on the namespaces "/" and "/lobby".
const { start } = require('./harness');

start((io, report) => {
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
});
