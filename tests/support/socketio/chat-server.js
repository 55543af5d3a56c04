// The lobby chat server as the chat client knows it (see harness.js for its output and commands).
//   "joinserver"(name, device, {uid, pic})  -> "joined", "roomList", "update-people" {people} to the newcomer,
//                                              "add-person" {user} to the others; an earlier session of the
//                                              same uid gets "newconnect" (signed in elsewhere)
//   "joinRoom"(id)                          -> "sendRoomID" {id} and "history" [name:message ...] of that room
//   "send"(stamp, message)                  -> "chat"(stamp, {name}, message) to the room, kept in its history
//   leaving                                 -> "remove-person" {name} to the others
// Names and messages go out backslash-escaped (quotes and backslashes), as the chat server stores them.
// Command {"history": {"<room id>": [...]}} replaces the rooms' histories (lines as sent, already escaped).
// With --hold-rooms the server never confirms a room (a session stuck before its room).
const { start } = require('./harness');

const holdRooms = process.argv.includes('--hold-rooms');
const escape = (text) => String(text).replace(/[\\"']/g, (c) => '\\' + c);

let history = { 0: [], 1: [] };
const people = new Map();  // socket id -> person

start((io, report) => {
  io.on('connection', (socket) => {
    report({ connected: '/', protocol: socket.conn.protocol });
    socket.onAny((event, ...args) => report({ event, args }));

    socket.on('joinserver', (name, device, params) => {
      for (const [id, person] of people) {
        if (person.customParams.uid === String(params.uid) && id !== socket.id) io.to(id).emit('newconnect');
      }
      const person = { name, customParams: { uid: String(params.uid), pic: params.pic } };
      people.set(socket.id, person);
      socket.emit('joined');
      socket.emit('roomList', { rooms: ['0', '1'] });
      socket.emit('update-people', { people: [...people.values()] });
      socket.broadcast.emit('add-person', { user: person });
    });
    socket.on('joinRoom', (id) => {
      for (const room of socket.rooms) if (room !== socket.id) socket.leave(room);
      socket.join(id);
      if (holdRooms) return;
      socket.emit('sendRoomID', { id });
      socket.emit('history', history[id] || []);
    });
    socket.on('send', (stamp, message) => {
      const person = people.get(socket.id);
      const room = [...socket.rooms].find((r) => r !== socket.id);
      if (!person || room === undefined) return;
      (history[room] = history[room] || []).push(`${escape(person.name)}:${escape(message)}`);
      io.to(room).emit('chat', stamp, { name: escape(person.name) }, escape(message));
    });
    socket.on('disconnect', (reason) => {
      report({ disconnected: '/', reason });
      const person = people.get(socket.id);
      people.delete(socket.id);
      if (person) socket.broadcast.emit('remove-person', { name: person.name });
    });
  });
}, (io, record) => {
  if (!record.history) return false;
  history = record.history;
  return true;
});
