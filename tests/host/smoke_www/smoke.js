// The page of the desktop smoke test: it calls the host through the relay exactly as the
// interface does, checks the answers, and reports "home" through app.ready only when
// every check held (otherwise the first failure, which the test prints).

let nextId = 1;

function invoke(command, args) {
  const id = nextId++;
  return new Promise((resolve, reject) => {
    const onReply = (event) => {
      const reply = JSON.parse(event.detail);
      if (reply.id !== id) return;
      document.removeEventListener("qm73:bridge-reply", onReply);
      if (reply.ok) resolve(reply.value);
      else reject(Object.assign(new Error(reply.error.message), { code: reply.error.code }));
    };
    document.addEventListener("qm73:bridge-reply", onReply);
    document.dispatchEvent(new CustomEvent("qm73:bridge-call", { detail: JSON.stringify({ id, command, args }) }));
  });
}

async function failureOf(promise) {
  try {
    await promise;
  } catch (error) {
    return error;
  }
  throw new Error("the call succeeded but should have failed");
}

function check(condition, what) {
  if (!condition) throw new Error(what);
}

const printWindow = { id: "smoke", url: "/print.html", title: "列印" };

async function runChecks() {
  check(document.documentElement.dataset.platform === "desktop-host", "the relay did not mark the page");
  check(window.webkit?.messageHandlers?.qm73bridge === undefined, "the page itself must not reach the handler");
  // Kept in the per-user profile; the test looks for it there after the program ends.
  localStorage.setItem("qm73-smoke", "kept");

  const games = await invoke("game.table", {});
  check(JSON.stringify(games).includes("649"), "game.table came back without the games");

  const unknown = await failureOf(invoke("no.such.command", {}));
  check(unknown.code === "unknown-command", "an unknown command came back as " + unknown.code);

  check(window.open("/print.html", "_blank") === null, "the page opened a window of its own");
  // The main view stays on its origin: were this navigation allowed, the page would be
  // gone and never report ready.
  location.href = "about:blank";
  await new Promise((resolve) => setTimeout(resolve, 500));

  check((await invoke("window.open", printWindow)) === null, "window.open did not settle with null");
  const twice = await failureOf(invoke("window.open", printWindow));
  check(twice.code === "failed" && twice.message.includes("print_window_smoke") && twice.message.includes("already exists"),
        "a second window with an open label: " + twice.code + " " + twice.message);
}

runChecks().then(
  () => { document.getElementById("state").textContent = "正常"; return "home"; },
  (error) => "failed: " + error.message,
).then((screen) => invoke("app.ready", { screen }).catch(() => {}));
