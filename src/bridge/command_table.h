#pragma once
// The one table of commands the interface may call. The desktop host and the
// development server register it alike; a name not in it is refused, never dropped.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "bridge/reply.h"

namespace qm73 {

class CommandTable {
 public:
  // Answers at once.
  using SyncHandler = std::function<CommandResult(const Json& args)>;
  // Answers later, through the reply, on the UI thread (slow work runs on a worker).
  // The handler moves the reply away to keep it; one it leaves in place when it throws
  // is settled with the exception's message.
  using AsyncHandler = std::function<void(const Json& args, Reply&& reply)>;

  // Throws std::logic_error when the name is taken: two handlers for one name is a bug.
  void add(std::string name, SyncHandler handler);
  void addAsync(std::string name, AsyncHandler handler);

  bool contains(std::string_view name) const;

  // Runs the command on the calling (UI) thread. Every outcome settles the reply: an
  // unknown name and arguments of the wrong shape (BadArguments, arguments.h) become
  // errors of the caller, any other exception an internal error.
  void invoke(std::string_view name, const Json& args, Reply reply) const noexcept;
  // The same for arguments as JSON text; empty text means no arguments ({}). Text out of
  // the bounds of bounded_json.h is refused as bad-arguments before any handler.
  void invokeText(std::string_view name, std::string_view argsText, Reply reply) const noexcept;

 private:
  std::map<std::string, AsyncHandler, std::less<>> handlers_;
};

}  // namespace qm73
