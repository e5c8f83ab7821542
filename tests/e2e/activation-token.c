/* Stands for the desktop that hands a program an activation token (a
 * launcher, a portal): asks the compositor for one through xdg_activation_v1
 * and prints it. */
#include "xdg-activation-v1-client-protocol.h"

#include <wayland-client.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Null until a listener callback fills it during dispatch, like the token below, so main tests
   both before using them. */
static struct xdg_activation_v1 *activation;
static char *token;

static void add_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                       uint32_t version)
{
    (void)data;
    (void)version;
    /* The registry announces one global per call, and those with another name are passed over.
       Version 1 is bound whatever higher version is offered. */
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

static void remove_global(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {add_global, remove_global};

static void token_done(void *data, struct xdg_activation_token_v1 *request, const char *value)
{
    (void)data;
    (void)request;
    /* The string belongs to the event and is gone once it has been dispatched, hence the copy,
       which main frees. */
    token = strdup(value);
}

static const struct xdg_activation_token_v1_listener token_listener = {token_done};

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "activation-token: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    /* Blocks until the compositor has answered the registry request, so add_global has seen the
       globals by the time activation is tested. */
    wl_display_roundtrip(display);
    if (!activation) {
        fprintf(stderr, "activation-token: the compositor has no xdg_activation_v1\n");
        return 1;
    }
    struct xdg_activation_token_v1 *request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &token_listener, NULL);
    xdg_activation_token_v1_commit(request);
    /* Each dispatch blocks for events until token_done has run. A lost connection gives -1 and
       ends the loop with token still null, which makes the exit code 1. */
    while (!token && wl_display_dispatch(display) != -1)
        continue;
    if (!token)
        return 1;
    puts(token);
    free(token);
    xdg_activation_token_v1_destroy(request);
    xdg_activation_v1_destroy(activation);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
