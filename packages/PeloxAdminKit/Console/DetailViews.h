// The admin panel's detail screens over its view model: the system overview
// (response time of the last refresh, the health area, a refresh action),
// monitoring (service status, alerts, performance), analytics (key figures,
// usage areas, user figures) and the API test, which calls the back end (or
// a custom https address) and shows the real status, time and body.
// Figures without a source read "No data". Each redraws when the view model
// publishes its figures. Main thread.
#pragma once

#include <QWidget>

class QBoxLayout;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Clock {
class TimeSource;
}

namespace PeloxAdminKit {

class AdminPanelViewModel;

class SystemOverviewDetailView : public QWidget {
    Q_OBJECT
public:
    explicit SystemOverviewDetailView(AdminPanelViewModel& viewModel, QWidget* parent = nullptr);

private:
    void render();
    AdminPanelViewModel& m_viewModel;
    QBoxLayout* m_metrics;
};

class MonitoringView : public QWidget {
    Q_OBJECT
public:
    explicit MonitoringView(AdminPanelViewModel& viewModel, QWidget* parent = nullptr);

private:
    void render();
    AdminPanelViewModel& m_viewModel;
    QBoxLayout* m_services;
    QBoxLayout* m_alerts;
    QBoxLayout* m_performance;
};

class AnalyticsView : public QWidget {
    Q_OBJECT
public:
    AnalyticsView(AdminPanelViewModel& viewModel, const Clock::TimeSource& clock, QWidget* parent = nullptr);

private:
    void render();
    AdminPanelViewModel& m_viewModel;
    const Clock::TimeSource& m_clock;
    QBoxLayout* m_cards;
    QBoxLayout* m_users;
};

class APITestingView : public QWidget {
    Q_OBJECT
public:
    explicit APITestingView(AdminPanelViewModel& viewModel, QWidget* parent = nullptr);

    QComboBox* apiChoice() const { return m_api; }
    QComboBox* methodChoice() const { return m_method; }
    QLineEdit* endpointEdit() const { return m_endpoint; }
    QPlainTextEdit* responseView() const { return m_response; }
    bool isTesting() const { return m_isTesting; }
    QCoro::Task<> runTest();

signals:
    void tested();

private:
    void updateButton();
    AdminPanelViewModel& m_viewModel;
    QComboBox* m_api;
    QComboBox* m_method;
    QLineEdit* m_endpoint;
    QPushButton* m_test;
    QPlainTextEdit* m_response;
    bool m_isTesting = false;
};

} // namespace PeloxAdminKit
