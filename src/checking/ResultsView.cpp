/*
 * Builds the results widget, keeping a reference to the shared AppState and the services it was
 * given.
 */
#include "checking/ResultsView.h"

ResultsView::ResultsView(AppState& state, Services services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services) {}

void ResultsView::setControles(QCheckBox*, QCheckBox*, QLabel*) {}
void ResultsView::compruebasencillas(int) {}
void ResultsView::compruebamultiples(int) {}
void ResultsView::seleccionaVista(int) {}
void ResultsView::paraparpadeo() {}
