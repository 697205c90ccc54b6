// The route table: each screen's address, its element, and how its view is loaded; and the
// loader of the result screen's view, which the entry hands to the effects.

// The result screen's view, which the effects of an order load.
export const loadResultView = () => import('../views/qrcode_result_page.js');

// Every order ends in the result screen: its view comes with the package screen that opens
// it, so the package button does not wait for it to load.
const withResultView = (load) => () => Promise.all([load(), loadResultView()]);

export const ROUTES = [
  { url: '/home', component: 'app-home', load: () => import('../views/home_page.js') },
  {
    url: '/package-system/:lottoType',
    component: 'app-package-system',
    load: withResultView(() => import('../views/package_system_page.js')),
  },
  {
    url: '/package-limit/:lottoType',
    component: 'app-package-limit',
    load: withResultView(() => import('../views/package_limit_page.js')),
  },
  {
    url: '/package-smart/:lottoType',
    component: 'app-package-smart',
    load: withResultView(() => import('../views/package_smart_page.js')),
  },
  {
    url: '/package-groups/:lottoType',
    component: 'app-package-groups',
    load: withResultView(() => import('../views/package_groups_page.js')),
  },
  { url: '/order-journal', component: 'app-order-journal', load: () => import('../views/order_journal_page.js') },
  { url: '/settings', component: 'app-settings', load: () => import('../views/settings_page.js') },
];

// The outlet asks for a screen by its element name; its module is loaded on first use.
export const loadView = (component) => ROUTES.find((route) => route.component === component).load();
