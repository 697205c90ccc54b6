// The router outlet's delegate that keeps the screens on the way to the current one
// alive: moving forward hides the screen it leaves instead of removing it, and returning
// to a screen beneath shows that same element again, with its C++ model and its state.
// Screens above the one returned to are removed, which closes their models.

function sameParams(a = {}, b = {}) {
  const keys = Object.keys(a);
  return keys.length === Object.keys(b).length && keys.every((key) => a[key] === b[key]);
}

// loadView(component) resolves once the element of that name is defined.
export function createScreenStack(loadView) {
  const stack = []; // bottom first; the last one is shown

  function findBeneath(component, params) {
    for (let i = stack.length - 2; i >= 0; i--) {
      if (stack[i].localName === component && sameParams(stack[i].routeParams, params)) return i;
    }
    return -1;
  }

  return {
    async attachViewToDom(container, component, params = {}, cssClasses = []) {
      // A screen that took itself off the page (one that could not open) is gone.
      for (let i = stack.length - 1; i >= 0; i--) if (!stack[i].isConnected) stack.splice(i, 1);
      // The first screen may stand in the outlet already, drawn before the toolkit started.
      const drawn = stack.length === 0 && [...container.children].find((child) => child.localName === component);
      if (drawn) {
        drawn.routeParams = { ...params };
        stack.push(drawn);
        return drawn;
      }
      const beneath = findBeneath(component, params);
      if (beneath >= 0) {
        const shown = stack.at(-1); // the outlet removes it after the transition
        for (const screen of stack.splice(beneath + 1)) if (screen !== shown) screen.remove();
        stack[beneath].classList.add(...cssClasses);
        return stack[beneath];
      }
      await loadView(component);
      const screen = document.createElement(component);
      screen.classList.add(...cssClasses);
      Object.assign(screen, params);
      screen.routeParams = { ...params };
      container.appendChild(screen);
      stack.push(screen);
      await screen.componentOnReady?.();
      return screen;
    },

    async removeViewFromDom(container, screen) {
      if (!stack.includes(screen)) {
        screen.remove();
        return;
      }
      // Hidden as the toolkit hides pages; its transition shows it again on return.
      screen.classList.add('ion-page-hidden');
      screen.setAttribute('aria-hidden', 'true');
    },
  };
}
