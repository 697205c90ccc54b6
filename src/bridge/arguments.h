#pragma once
// Reading a call's arguments (or a screen's event). A member missing or of another type
// is the caller's fault: it throws BadArguments, which the command table answers as
// bad-arguments. Any other exception, a JSON one from our own code included, is a fault
// of ours and answered as internal.

#include <stdexcept>
#include <string>
#include <string_view>

#include "bridge/json.h"

namespace qm73 {

class BadArguments : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The member name of args as a T; throws BadArguments when args is no object, has no
// such member, or holds it as another type.
template <class T>
T argument(const Json& args, std::string_view name);

// The same, with fallback for a member that is absent.
template <class T>
T argumentOr(const Json& args, std::string_view name, T fallback);

namespace detail {

template <class T>
T memberAs(const Json& member, std::string_view name) {
  try {
    return member.get<T>();
  } catch (const Json::exception&) {
    throw BadArguments(std::string(name) + " cannot be " + member.type_name());
  }
}

inline const Json* findMember(const Json& args, std::string_view name) {
  if (!args.is_object()) throw BadArguments("the arguments cannot be " + std::string(args.type_name()));
  const auto member = args.find(name);
  return member == args.end() ? nullptr : &*member;
}

}  // namespace detail

template <class T>
T argument(const Json& args, std::string_view name) {
  const Json* member = detail::findMember(args, name);
  if (!member) throw BadArguments(std::string(name) + " is missing");
  return detail::memberAs<T>(*member, name);
}

template <class T>
T argumentOr(const Json& args, std::string_view name, T fallback) {
  const Json* member = detail::findMember(args, name);
  return member ? detail::memberAs<T>(*member, name) : std::move(fallback);
}

}  // namespace qm73
