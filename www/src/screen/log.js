// The interface's diagnostic log: lines for whoever debugs the tool, never shown to the
// operator ("openWindow", "print window created", "open print window error", ...).
export function diagnostic(line, ...details) {
  console.log(line, ...details);
}
